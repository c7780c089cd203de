#pragma once

#include <chrono>

namespace spades {

struct TimeUtility {
    static constexpr std::chrono::hours Hours_1{1};
    static constexpr std::chrono::hours Hours_2{2};
    static constexpr std::chrono::minutes Minutes_1{10};
    static constexpr std::chrono::seconds Scends_1{1};

    // The form of stored dates, for FormatDate and ParseDate.
    static constexpr const char* kDateTimePattern = "%m/%d/%Y %H:%M:%S";
    static constexpr const char* kShortDatePattern = "%m/%d/%Y";
};

}  // namespace spades
