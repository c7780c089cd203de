#pragma once

#include <optional>

#include "framework/timing/DelayManager.h"
#include "framework/ui/UIModuleBase.h"
#include "progression/profile/Levels.h"
#include "screens_alt/roundend/RoundAward.h"
#include "screens_alt/roundend/TurningLight.h"

namespace spades {

// Ends a round in the alternative set: lists the experience it earned, fills the bar, celebrates a new level and hands
// over to the score board.
// Fields: roundCompleteView, bitMetNoBagView, bitMetView, metStreakView, nilView, blindNilView, winATrickView,
// bid5BiggerView, newTitleView, startPs. Handlers: OnEmptyBtnClick, OnContinueClick.
class LevelMoudle_NewTheme : public UIModuleBase {
public:
    // The user's side has made its bid in this many rounds in a row.
    static int Streak();
    // The user has won a trick with somebody else's ace in it.
    static bool GetTrickContainA();

    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;
    void OnEmptyBtnClick();
    void OnContinueClick();

    // Stores the streak and uses up the ace. The score board calls it as it saves the round and the experience: until
    // then a restart plays the round's end again, and must find both as they were.
    void StoreAward();

protected:
    void Load(const Fields& fields) override;
    void OnDisable() override;

private:
    int TryShowItem(bool gameEnd);
    void ShowExp(int level, ExpInfo exp);
    void PlayAddExpAnim();
    void FillLevels(TweenSequence& bar);
    void CountExp(ExpInfo from, ExpInfo to);
    void ShowLevelUpView();
    // Unlocks the button, and presses it for the user if they don't.
    void AutoToNextStep(Handle<UIWidget> button, void (LevelMoudle_NewTheme::*step)());

    // By AwardItem.
    std::array<Handle<UIView>, kAwardItemCount> itemViews_;
    Handle<UIView> newTitleView_;
    Handle<Node> startPs_;

    std::vector<AwardItem> showItemList_;
    std::optional<int> streakToStore_;
    // Before the award.
    int curLevel_ = 1;
    ExpInfo curExp_;
    DelayFun delayFunc_;
    TurningLight light_;
    bool closing_ = false;
};

}  // namespace spades
