/*
 * Gives the goals static access to texts, the player's level and analytics. The log methods join
 * the goal's numbers into one string and send it as a single parameter. The end events mark the
 * bean they are given, so it must be the lasting one and not a copy.
 */
#include "progression/goals/TransferTool.h"

#include <utility>

#include "framework/l10n/LanguageService.h"
#include "progression/goals/AchievementBean.h"
#include "progression/goals/DailyTaskBean.h"
#include "progression/profile/PlayerRank.h"
#include "services/analytics/FireBaseLogManger.h"

namespace spades {

namespace {

constexpr const char* kParameter = "Para_1";

// The order of the numbers is all that tells them apart in the report, so keep it when adding one.
void ReportWhenReady(const char* event, std::initializer_list<int> numbers) {
    FireBaseLogManger::Instance()->FireBaseLogDelay(event, kParameter, FireBaseLogManger::GetLogStr(numbers));
}

}  // namespace

std::string TransferTool::GetStringByKey(std::string_view key) {
    return LanguageService::Instance().GetStringByKey(key);
}

int TransferTool::PlayerLevel() {
    return PlayerRank::Get().lelvel;
}

void TransferTool::LogAchievementStart(const AchievementBean& bean) {
    if (bean.HasUnlocked()) ReportWhenReady("Lifetime_Task_Start", {static_cast<int>(bean.taskType), bean.phase});
}

void TransferTool::LogAchievementEnd(AchievementBean& bean) {
    // Sets the flag and returns its old value in one step, so a second call leaves here.
    if (std::exchange(bean.hasLog, true)) return;
    ReportWhenReady("Lifetime_Task_End",
                    {static_cast<int>(bean.taskType), bean.phase, bean.roundCount, bean.gameCount});
}

void TransferTool::LogDailyStart(const DailyTaskBean& task) {
    ReportWhenReady("Daily_Task_Start", {static_cast<int>(task.taskType)});
}

void TransferTool::LogDailyEnd(DailyTaskBean& task) {
    if (std::exchange(task.hasLog, true)) return;
    const std::string value =
        FireBaseLogManger::GetLogStr({static_cast<int>(task.taskType), task.roundCount, task.gameCount});
    // Sent through FireBaseLog directly, while the other three events go through FireBaseLogDelay.
    FireBaseLogManger::Instance()->FireBaseLog("Daily_Task_End", kParameter, value);
}

}  // namespace spades
