#pragma once

#include "progression/goals/GoalItem.h"

namespace engine {
class Button;
}

namespace spades {

struct AchievementBean;

// The row of one achievement.
// Fields: those of GoalItem; claimButton and claimImage (its look when it can be used); lockObject and levelText.
class AchievementItem : public GoalItem {
public:
    static Handle<AchievementItem> Create(NodeRef parent);

    // An action is added to those that the claim button already has.
    void SetItem(const AchievementBean& achievement, std::function<void()> btnAction = {});
    void RewardAnime(Handle<Node> target);
    // From below that world height, the icons first gather at a random point of it.
    void RewardAnime(Handle<Node> target, float flagY);
    // Shows the next phase.
    void AfterReward();

private:
    void Load(const Fields& fields) override;
    void ShowPhase();

    const AchievementBean* myAchievementBean_ = nullptr;
    Handle<Button> claimButton_;
    Handle<Image> claimImage_;
    Handle<Node> lockObject_;
    Handle<Text> levelText_;
};

}  // namespace spades
