#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// One "name value" line for each measurement.
namespace speed {

inline void Report(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
}

// Since the moment in $LAUNCHED (nanoseconds since 1970), so that loading the program and its libraries counts.
inline double MillisecondsSinceLaunch() {
    const char* launched = std::getenv("LAUNCHED");
    const std::chrono::nanoseconds start(launched ? std::atoll(launched) : 0);
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch() - start)
        .count();
}

inline double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

}  // namespace speed
