/*
 * Keeps the frame clock and converts dates. BeginFrame is what moves the clock; the deltas, frame
 * number and elapsed time read between two calls stay the same. The dates come from the system
 * clock until FixClock is called, and from then on from a stored start plus the elapsed frame
 * time. The state lasts for one run.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/core/PerRun.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

struct Clock {
    float realDelta = 0;
    float delta = 0;
    float scale = 1;
    double realSinceStart = 0;
    std::int64_t frame = 0;
    int targetFrameRate = 60;
    std::optional<DateTime> fixedStart;
};

Clock& TheClock() {
    return PerRun<Clock>();
}

chrono::milliseconds Elapsed() {
    return chrono::round<chrono::milliseconds>(chrono::duration<double>(TheClock().realSinceStart));
}

std::time_t WholeSeconds(DateTime time) {
    // Rounding down rather than towards zero keeps times before 1970 in the right second: -0.5 s
    // becomes -1, not 0.
    return chrono::floor<chrono::seconds>(time).time_since_epoch().count();
}

}  // namespace

std::string FormatDate(DateTime time, std::string_view pattern) {
    const std::time_t seconds = WholeSeconds(time);
    std::tm parts{};
    // A DateTime is already wall-clock time, so it is split as if it were UTC and no zone shift is
    // added.
    gmtime_r(&seconds, &parts);
    std::array<char, 128> text{};
    // strftime returns the length it wrote, or 0 when the result does not fit the buffer, which
    // gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), std::string(pattern).c_str(), &parts)};
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    const std::string whole(text);
    // Fields the pattern leaves out keep these values, so "%H:%M" alone gives a time on 1 January
    // 1970.
    std::tm parts{.tm_mday = 1, .tm_year = 70};
    // strptime returns null on a mismatch and otherwise where it stopped, so this one comparison
    // refuses both bad and leftover text.
    if (strptime(whole.c_str(), std::string(pattern).c_str(), &parts) != whole.c_str() + whole.size())
        return std::nullopt;

    const auto date = chrono::year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    // Refuses days the month does not have, such as 30 February.
    if (!date.ok()) return std::nullopt;
    return chrono::local_days(date) + chrono::hours(parts.tm_hour) + chrono::minutes(parts.tm_min) +
           chrono::seconds(parts.tm_sec);
}

DateTime MakeDate(int year, int month, int day) {
    return chrono::local_days(chrono::year(year) / month / day);
}

DateTime StartOfDay(DateTime time) {
    return chrono::floor<chrono::days>(time);
}

float Time::Delta() {
    return TheClock().delta;
}

float Time::RealDelta() {
    return TheClock().realDelta;
}

double Time::RealSinceStart() {
    return TheClock().realSinceStart;
}

std::int64_t Time::Frame() {
    return TheClock().frame;
}

float Time::Scale() {
    return TheClock().scale;
}

void Time::SetScale(float scale) {
    TheClock().scale = std::max(scale, 0.f);
}

int Time::TargetFrameRate() {
    return TheClock().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    TheClock().targetFrameRate = std::max(framesPerSecond, 1);
}

DateTime Time::Now() {
    const DateTime utc = UtcNow();
    // On a fixed clock the machine's zone is left out, so that the result is the same everywhere.
    if (TheClock().fixedStart) return utc;
    const std::time_t seconds = WholeSeconds(utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc + chrono::seconds(local.tm_gmtoff);
}

DateTime Time::UtcNow() {
    if (const auto start = TheClock().fixedStart) return *start + Elapsed();
    return DateTime(chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()));
}

void Time::FixClock(DateTime now) {
    // Taking off the time already elapsed makes the date equal `now` at this moment: fixed to
    // 12:00:00 after 5 s, it stores 11:59:55, and 2 s later UtcNow gives 12:00:02.
    TheClock().fixedStart = now - Elapsed();
}

void Time::BeginFrame(float realSeconds) {
    Clock& clock = TheClock();
    clock.realDelta = realSeconds;
    // The scale is applied here, so a change shows in Delta from the next frame on; at scale 0
    // game time stands still while real time runs on.
    clock.delta = realSeconds * clock.scale;
    clock.realSinceStart += realSeconds;
    ++clock.frame;
}

}  // namespace engine
