#pragma once

#include "progression/goals/GoalItem.h"

namespace engine {
class UIView;
}

namespace spades {

struct DailyTaskBean;

// The row of one daily task. It has no button, since tasks are claimed for the player.
// Fields: those of GoalItem; completeUiView (the done mark); cardFaceRewardObj and its picture rewardCardFaceIcon.
class DailyTaskItem : public GoalItem {
public:
    static Handle<DailyTaskItem> Create(NodeRef parent);

    void SetItem(const DailyTaskBean& task);
    // Also brings in the done mark.
    TweenSequence RewardAnime(Handle<Node> target);

private:
    void Load(const Fields& fields) override;
    void ShowCardFaceReward(const DailyTaskBean& task);
    Routine ShowDoneMark();

    Handle<UIView> completeUiView_;
    Handle<Node> cardFaceRewardObj_;
    Handle<Image> rewardCardFaceIcon_;
};

}  // namespace spades
