#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A date and time on the wall clock, without a zone.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

// The pattern uses the % codes of strftime: "%m/%d/%Y %H:%M:%S".
std::string FormatDate(DateTime time, std::string_view pattern);
// Empty unless the whole text fits the pattern and is a real date.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);
DateTime MakeDate(int year, int month, int day);
DateTime StartOfDay(DateTime time);

// The only source of time, so that a run on a fixed clock repeats exactly.
class Time {
public:
    // Seconds of game time in this frame: real time multiplied by the time scale.
    static float Delta();
    static float RealDelta();
    static double RealSinceStart();
    static std::int64_t Frame();

    static float Scale();
    static void SetScale(float scale);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static DateTime Now();
    static DateTime UtcNow();
    // From here on the date is `now` plus the real time of the frames run since, in the zone UTC.
    static void FixClock(DateTime now);

    // For the frame loop.
    static void BeginFrame(float realSeconds);
};

}  // namespace engine
