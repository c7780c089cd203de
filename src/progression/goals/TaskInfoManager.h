#pragma once

#include <span>

#include "core/cards/CardInstance.h"
#include "framework/SingletonMono.h"
#include "progression/goals/TaskInfo.h"

namespace spades {

struct PCPointRoundInfo;
struct SPointRoundInfo;

// Keeps the live statistics record; the game reports each of its events here.
class TaskInfoManager : public SingletonMono<TaskInfoManager> {
public:
    TaskInfo taskInfo;

    void InitTaskInfo() { taskInfo = {}; }
    TaskInfo& GetTaskInfo() { return taskInfo; }

    void OnBidEnd();
    void OnGetTrick(std::span<const CardHandle> dropPoolCardList, const CardInstance& curMaxCard);
    void OnPlayerBreakSpades() { taskInfo.BreakSpades = true; }

    // At the round's end, in this order.
    void OnRoundEnd(const SPointRoundInfo& round);
    void OnRoundEnd(const PCPointRoundInfo& round);
    void OnCalculatePoint(int roundPoint, int gamePoint);
    // bagFine: the side's bags passed a multiple of ten.
    void OnPlayerGetBag(bool bagFine);
    void OnAIGetBag(bool bagFine);
    void OnGameEnd();
    void UpdateCompleteCount() { ++taskInfo.CompleteDailyCount; }
    // Clears the round's fields, and all of them when the game has ended.
    void RevertTaskInfo();
    // The user abandons the game: nothing of it may count towards the next.
    void RevertForNewGame() { taskInfo.RevertOnGameEnd(); }

    static int GetAssignedCardSuitCount(std::span<const CardHandle> cardList, CardSuit requireCardSuit);
};

}  // namespace spades
