/*
 * Loads the achievements, advances them after a round and stores them. The list of completed ones
 * points into the achievement list, so that list must not grow, shrink or be replaced while those
 * pointers are in use.
 */
#include "progression/goals/AchievementManager.h"

#include <algorithm>

#include "framework/storage/JsonFile.h"
#include "progression/goals/TaskInfoManager.h"
#include "progression/goals/TransferTool.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

void AchievementManager::InitAchievementInfo() {
    // The old pointers would dangle once the list below is replaced.
    completeList.clear();
    const std::optional<AchievementInfo> stored = json_file::Load<AchievementInfo>(kFile);
    curAchievementInfo = stored.value_or(AchievementInfo{});
    if (!stored) {
        curAchievementInfo.InitAllAchievementItem();
        UnlockNewAchievementTask(0);
        SaveAchievementTask();
        return;
    }
    // Has to come before pointers are taken, since it can erase entries and move the others.
    curAchievementInfo.Repair();
    for (AchievementBean& bean : curAchievementInfo.achievementList) {
        if (bean.HasComplete() && !bean.hasReward) completeList.push_back(&bean);
    }
}

void AchievementManager::UpdateAllAchievement() {
    for (AchievementBean& bean : curAchievementInfo.achievementList) {
        TryUpdateAchievementInfo(bean, TaskInfoManager::Instance()->taskInfo);
        TryLogAchievementEnd(bean);
    }
    SaveAchievementTask();
}

void AchievementManager::TryUpdateAchievementInfo(AchievementBean& bean, const TaskInfo& round) {
    // A completed phase gains nothing more until it is claimed.
    if (!bean.HasUnlocked() || bean.HasComplete()) return;
    ++bean.roundCount;
    if (round.GameEnd) ++bean.gameCount;
    bean.lastProgress = bean.curProgress;
    bean.curProgress += RuleOf(bean.taskType)->progress(round);
}

void AchievementManager::TryLogAchievementEnd(AchievementBean& bean) {
    if (!bean.HasComplete()) return;
    // Drops the surplus: at 14 of 15, a round worth 3 gives 17, which is cut to 15, and the next
    // phase goes on from there.
    bean.curProgress = bean.GetTarget();
    TransferTool::LogAchievementEnd(bean);
    // An unclaimed achievement comes through here after each round, but is listed once.
    if (std::ranges::count(completeList, &bean) == 0) completeList.push_back(&bean);
    // The table may not be there.
    if (const Handle<GameModule> table = BannerStrategy::FindGameModule()) table->UpdateCompleteState();
}

void AchievementManager::UnlockNewAchievementTask(int oldLevel) {
    for (const AchievementBean& bean : curAchievementInfo.achievementList) {
        if (bean.unlockLevel > oldLevel) TransferTool::LogAchievementStart(bean);
    }
}

void AchievementManager::SaveAchievementTask() const {
    json_file::Save(kFile, curAchievementInfo);
}

// Removes just the file; the achievements in memory stay until InitAchievementInfo runs again.
void AchievementManager::ClearSaveInfo() {
    files::Remove(files::InDataFolder(kFile));
}

// Takes in locked achievements too, and leaves storing to the caller.
void AchievementManager::SetAllComplete() {
    for (AchievementBean& bean : curAchievementInfo.achievementList) {
        bean.curProgress = bean.GetTarget();
        TryLogAchievementEnd(bean);
    }
}

}  // namespace spades
