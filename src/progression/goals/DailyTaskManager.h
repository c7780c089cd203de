#pragma once

#include <vector>

#include "framework/SingletonMono.h"
#include "progression/goals/DailyTaskBean.h"

namespace spades {

// Draws the day's four tasks, applies each round to them, and keeps their file.
class DailyTaskManager : public SingletonMono<DailyTaskManager> {
public:
    static constexpr std::string_view kFile = "/DailyTaskSaveInfo.json";

    // Pointers to its tasks last until new ones are drawn: at start-up, or by the test panel.
    DailyTaskInfo curTaskInfo;
    // Complete and not yet claimed.
    std::vector<DailyTaskBean*> dailyCompleteList;

    bool anyTaskComplete() const { return !dailyCompleteList.empty(); }

    void InitDailyTaskInfo(bool isNewDay);
    // Once for each counted round, before the achievements.
    void UpdateAllTaskProgress();

    int GetCompleteCount() const { return static_cast<int>(dailyCompleteList.size()); }
    const std::vector<DailyTaskBean*>& GetCompleteList() const { return dailyCompleteList; }
    void TryRemoveCompleteItem(DailyTaskBean& bean) { std::erase(dailyCompleteList, &bean); }

    void SaveDailyTask() const;
    // Takes back the progress of the tasks that have not been claimed.
    void RevertDailyTask();
    static void ClearSaveInfo();
    // For the test panel.
    void ReCreateNewTaskInfo();

    static DailyTaskBean CreateDailyTaskBean(DailyTaskType type);

private:
    bool LoadTaskSucceed();
    void CreateNewTaskInfo();
    static void TryUpdateTaskInfo(DailyTaskBean& task, TaskInfo& round);
    void ListCompleteTasks();
};

}  // namespace spades
