/*
 * Loads or draws the day's tasks, moves them forward after a round and writes them back.
 * InitDailyTaskInfo keeps the stored list unless a new day has begun or the file can't be loaded.
 * dailyCompleteList holds pointers into curTaskInfo, so it is emptied or rebuilt whenever that
 * list is replaced, and again after progress changes.
 */
#include "progression/goals/DailyTaskManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/storage/JsonFile.h"
#include "progression/cosmetics/CollectCardFaceInfo.h"
#include "progression/goals/TaskInfoManager.h"
#include "progression/goals/TransferTool.h"

namespace spades {

namespace {

DailyTaskBean Draw(const DailyTaskGroup& group) {
    // The upper bound of Range is exclusive, so the added 1 lets lastId be drawn too.
    const int id = Random().Range(group.firstId, group.lastId + 1);
    const DailyTaskBean task = DailyTaskManager::CreateDailyTaskBean(static_cast<DailyTaskType>(id));
    TransferTool::LogDailyStart(task);
    return task;
}

// A task of an unknown type is drawn anew from the group of its place in the list.
void Repair(DailyTaskBean& task, const DailyTaskGroup& group) {
    if (!RuleOf(task.taskType)) task = Draw(group);
    const DailyTaskBean fresh = DailyTaskManager::CreateDailyTaskBean(task.taskType);
    if (task.target < 1) task.target = fresh.target;
    if (task.rewardExp < 1) task.rewardExp = fresh.rewardExp;
    // This must follow the repair of the target, because std::clamp is undefined when its upper
    // bound lies below the lower one.
    task.curProgress = std::clamp(task.curProgress, 0, task.target);
    if (std::ranges::count(kCollectSets, task.collectIndex) == 0) task.collectIndex = DailyTaskBean::kNoCardFace;
}

}  // namespace

void DailyTaskManager::InitDailyTaskInfo(bool isNewDay) {
    if (isNewDay || !LoadTaskSucceed()) CreateNewTaskInfo();
}

bool DailyTaskManager::LoadTaskSucceed() {
    const std::optional<DailyTaskInfo> stored = json_file::Load<DailyTaskInfo>(kFile);
    if (!stored) return false;
    curTaskInfo = *stored;
    for (std::size_t place = 0; DailyTaskBean & task : curTaskInfo.dailyBeanList) {
        // The remainder keeps the index within the groups when the stored list is longer than
        // their number.
        Repair(task, kDailyTaskGroups[place++ % kDailyTaskGroups.size()]);
    }
    // The loaded copy is still unrepaired, so the comparison tells whether Repair changed
    // anything, and an intact file isn't written again.
    if (curTaskInfo.dailyBeanList != stored->dailyBeanList) SaveDailyTask();
    ListCompleteTasks();
    return true;
}

void DailyTaskManager::CreateNewTaskInfo() {
    // Should the save fail, yesterday's tasks must not come back as today's.
    ClearSaveInfo();
    // Its pointers lead into the list that the next line throws away.
    dailyCompleteList.clear();
    curTaskInfo = {};
    for (const DailyTaskGroup& group : kDailyTaskGroups) curTaskInfo.dailyBeanList.push_back(Draw(group));
    SaveDailyTask();
}

void DailyTaskManager::ReCreateNewTaskInfo() {
    CreateNewTaskInfo();
    LogError("ReCreate Over!");
}

DailyTaskBean DailyTaskManager::CreateDailyTaskBean(DailyTaskType type) {
    if (const GoalRule* rule = RuleOf(type)) {
        return {.taskType = type, .target = rule->target, .rewardExp = GroupOf(type).rewardExp};
    }
    LogError("Something Wrong On Create Dally Task !");
    return {.taskType = type};
}

void DailyTaskManager::UpdateAllTaskProgress() {
    for (DailyTaskBean& task : curTaskInfo.dailyBeanList)
        TryUpdateTaskInfo(task, TaskInfoManager::Instance()->taskInfo);
    ListCompleteTasks();
    SaveDailyTask();
}

void DailyTaskManager::TryUpdateTaskInfo(DailyTaskBean& task, TaskInfo& round) {
    if (task.hasReward) return;
    // This comes before the test for completion, so a task finished in an earlier round ends up
    // with both values equal and shows no new gain.
    task.lastProgress = task.curProgress;
    if (task.HasComplete()) return;
    ++task.roundCount;
    if (round.GameEnd) ++task.gameCount;
    const GoalRule* rule = RuleOf(task.taskType);
    if (!rule) return LogError("Something Wrong On Update Dally Task !");
    // The gain is capped at what is missing: with 8 of 10 done, a round worth 5 adds 2.
    task.curProgress += std::min(rule->progress(round), task.target - task.curProgress);
    // Finished tasks have returned above, so a task is counted in the round where it completes and
    // not again. The count goes into the shared round record, which is why the tasks must be
    // updated before anything that reads it.
    if (task.HasComplete()) ++round.CompleteDailyCount;
}

void DailyTaskManager::ListCompleteTasks() {
    dailyCompleteList.clear();
    for (DailyTaskBean& task : curTaskInfo.dailyBeanList) {
        if (task.ShouldShowAnime()) dailyCompleteList.push_back(&task);
    }
}

void DailyTaskManager::RevertDailyTask() {
    for (DailyTaskBean& task : curTaskInfo.dailyBeanList) {
        // A complete but unclaimed task loses its progress as well, so the list of complete tasks
        // is rebuilt afterwards.
        if (!task.hasReward) task.curProgress = 0;
    }
    ListCompleteTasks();
    SaveDailyTask();
}

void DailyTaskManager::SaveDailyTask() const {
    json_file::Save(kFile, curTaskInfo);
}

void DailyTaskManager::ClearSaveInfo() {
    files::Remove(files::InDataFolder(kFile));
}

}  // namespace spades
