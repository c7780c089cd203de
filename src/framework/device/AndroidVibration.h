#pragma once

#include <vector>

namespace spades {

// All but Cancel do nothing while vibration is switched off. Times are in milliseconds, amplitudes 1 to 255.
struct AndroidVibration {
    static void Vibrate(int milliseconds, int amplitude);
    // The pattern alternates off and on, starting with off. `repeat` is the step to repeat from, or -1 to play once.
    static void Vibrate(const std::vector<int>& pattern, int amplitude, int repeat);
    static void Vibrate(const std::vector<int>& pattern, const std::vector<int>& amplitudes, int repeat);
    static void VibratePattern(int vibrateTime, int waitTime, int repeatCount, int amplitude);
    static void Cancel();
};

}  // namespace spades
