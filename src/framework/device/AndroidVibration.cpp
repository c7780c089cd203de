/*
 * Turns vibration requests into single pulses or lists of steps for the platform's vibrator.
 * VibratePattern builds the times, the overload with one amplitude adds the strengths, and the
 * overload with two lists checks the switch and plays them.
 */
#include "framework/device/AndroidVibration.h"

#include <algorithm>

#include "framework/GameHooks.h"
#include "platform/Platform.h"

namespace spades {
namespace {

using platform::Vibrator;

constexpr int kDefaultPulse = 500;

Vibrator& TheVibrator() {
    return *platform::Platform::Get().vibrator;
}

}  // namespace

void AndroidVibration::Vibrate(int milliseconds, int amplitude) {
    if (GameHooks::Get().isVibrationOn()) TheVibrator().Pulse(milliseconds, amplitude);
}

void AndroidVibration::Vibrate(const std::vector<int>& pattern, int amplitude, int repeat) {
    std::vector<int> amplitudes(pattern.size());
    // Odd positions are the "on" steps: the pattern 0, 300, 100, 300 with amplitude 128 gets 0,
    // 128, 0, 128.
    for (std::size_t on = 1; on < amplitudes.size(); on += 2) amplitudes[on] = amplitude;
    Vibrate(pattern, amplitudes, repeat);
}

void AndroidVibration::Vibrate(const std::vector<int>& pattern, const std::vector<int>& amplitudes, int repeat) {
    // Times and amplitudes are paired by position, so lists of unequal length are not played at
    // all.
    if (!GameHooks::Get().isVibrationOn() || pattern.empty() || pattern.size() != amplitudes.size()) return;
    std::vector<Vibrator::Step> steps;
    steps.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) steps.push_back({pattern[i], amplitudes[i]});
    TheVibrator().Play(std::move(steps), repeat);
}

void AndroidVibration::VibratePattern(int vibrateTime, int waitTime, int repeatCount, int amplitude) {
    std::vector<int> pattern;
    for (int pulse = 0; pulse < std::max(repeatCount, 1); ++pulse) {
        // No wait comes before the first pulse. A vibrateTime of 300, a waitTime of 100 and a
        // repeatCount of 2 give 0, 300, 100, 300.
        pattern.push_back(pulse == 0 ? 0 : std::max(waitTime, 0));
        pattern.push_back(vibrateTime > 0 ? vibrateTime : kDefaultPulse);
    }
    Vibrate(pattern, amplitude, Vibrator::kOnce);
}

void AndroidVibration::Cancel() {
    // Does not ask the switch, so a repeating pattern can still be stopped after vibration is
    // turned off.
    TheVibrator().Cancel();
}

}  // namespace spades
