#pragma once

#include <vector>

#include "framework/SingletonMono.h"
#include "progression/goals/AchievementBean.h"

namespace spades {

// Applies each round to the lifetime achievements, and keeps their file.
class AchievementManager : public SingletonMono<AchievementManager> {
public:
    static constexpr std::string_view kFile = "/AchievementInfo.json";

    // Loaded once, at start-up, so pointers to its entries last for the run.
    AchievementInfo curAchievementInfo;
    // Complete and not yet claimed, in the order of completion.
    std::vector<AchievementBean*> completeList;

    void InitAchievementInfo();
    // Once for each counted round, after the daily tasks.
    void UpdateAllAchievement();
    // Reports the start of the achievements that the levels gained since oldLevel have unlocked.
    void UnlockNewAchievementTask(int oldLevel);

    int GetCompleteCount() const { return static_cast<int>(completeList.size()); }
    const std::vector<AchievementBean*>& GetCompleteList() const { return completeList; }
    void TryRemoveCompleteItem(AchievementBean& bean) { std::erase(completeList, &bean); }
    void TryRemoveAllCompleteItem() { completeList.clear(); }

    void SaveAchievementTask() const;
    static void ClearSaveInfo();
    // For the test panel.
    void SetAllComplete();

private:
    static void TryUpdateAchievementInfo(AchievementBean& bean, const TaskInfo& round);
    void TryLogAchievementEnd(AchievementBean& bean);
};

}  // namespace spades
