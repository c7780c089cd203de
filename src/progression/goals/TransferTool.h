#pragma once

#include <string>
#include <string_view>

namespace spades {

struct AchievementBean;
struct DailyTaskBean;

// What the goals need of the rest of the game: texts, the level and analytics.
struct TransferTool {
    static std::string GetStringByKey(std::string_view key);
    static int PlayerLevel();

    // Nothing while the achievement is locked.
    static void LogAchievementStart(const AchievementBean& bean);
    static void LogDailyStart(const DailyTaskBean& task);
    // These report once, which hasLog remembers.
    static void LogAchievementEnd(AchievementBean& bean);
    static void LogDailyEnd(DailyTaskBean& task);
};

}  // namespace spades
