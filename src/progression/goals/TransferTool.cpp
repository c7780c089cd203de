#include "progression/goals/TransferTool.h"

#include <utility>

#include "framework/l10n/LanguageService.h"
#include "progression/goals/AchievementBean.h"
#include "progression/goals/DailyTaskBean.h"
#include "progression/profile/PlayerRank.h"
#include "services/experiments/Experiment.h"

namespace spades {

std::string TransferTool::GetStringByKey(std::string_view key) {
    return LanguageService::Instance().GetStringByKey(key);
}

int TransferTool::PlayerLevel() {
    return PlayerRank::Get().lelvel;
}

void TransferTool::LogAchievementStart(const AchievementBean& bean) {
    if (!bean.HasUnlocked()) return;
    experiment::ReportValue("Lifetime_Task_Start", Format("[{0},{1}]", static_cast<int>(bean.taskType), bean.phase));
}

void TransferTool::LogAchievementEnd(AchievementBean& bean) {
    if (std::exchange(bean.hasLog, true)) return;
    experiment::ReportValue("Lifetime_Task_End", Format("[{0},{1},{2},{3}]", static_cast<int>(bean.taskType),
                                                        bean.phase, bean.roundCount, bean.gameCount));
}

void TransferTool::LogDailyStart(const DailyTaskBean& task) {
    experiment::ReportValue("Daily_Task_Start", Format("[{0}]", static_cast<int>(task.taskType)));
}

void TransferTool::LogDailyEnd(DailyTaskBean& task) {
    if (std::exchange(task.hasLog, true)) return;
    const std::string value = Format("[{0},{1},{2}]", static_cast<int>(task.taskType), task.roundCount, task.gameCount);
    experiment::Requests::Get().report({.name = "Daily_Task_End", .parameters = {{"Para_1", value}}, .delayed = false});
}

}  // namespace spades
