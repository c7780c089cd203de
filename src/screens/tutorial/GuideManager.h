#pragma once

#include <string>

#include "framework/Prelude.h"

namespace spades {

// A tip's name is also the key of its text.
enum class GuideTipType {
    FirstTrickWon,
    PartnerFirstTrickWon,
    NoFollowCard,
    FirstSpades,
    FirstBidMet,
    FirstBidFailed,
    FirstNil,
    PartnerFirstNil,
    FirstNilBusted,
    PartnerFirstNilBusted,
};

// A new player's tutorial, and the tips that explain ten situations once each. The tutorial has no game of its own: the
// ordinary table asks here at the points where it differs.
struct GuideManager {
    enum Step { kEntrance = 1, kTarget, kGameEnd, kTutorialComplete };

    static GuideManager& Get() { return PerRun<GuideManager>(); }

    // The tutorial is running.
    bool shouldShowPlayGuide = true;
    bool shouldShowTipGuide = true;
    int playGuideStepIndex = kEntrance;

    // At start-up, before the stored versions are brought up to date.
    static void InitGuideState(bool isNewUser);
    // Stores the step too.
    static void SetStep(int step);
    static void ClosePlayGuide(bool closeTip);

    static bool IsGuideEntrance() { return IsAt(kEntrance); }
    static bool IsTargetGuide() { return IsAt(kTarget); }
    static bool IsGameEndGuide() { return IsAt(kGameEnd); }
    static bool IsTutorialCompleteGuide() { return IsAt(kTutorialComplete); }

    static void ShowPlayerGuide_Entrance();
    // Bids for the user, in place of the bid board.
    static void SetGuideBidState();
    static void AddChooseBidState();
    // Does nothing at any other step.
    static void ShowPlayGuide_Target();
    // Ends the tutorial's round without scoring it.
    static void OnGuideGameEnd();
    static void ShowTutorialComplete();

    // Freezes the game behind the tip, if it is due.
    static void ShowPlayGuide_Tip(GuideTipType tipType, const std::string& extraInfo = {});
    // For a nil that has just been bid, or broken; only the user's side has these tips.
    static void ShowNilTip(int seat, bool broken);
    static bool ShouldShowThisTipGuide(GuideTipType tipType);
    static void SetHasShowThisTip(GuideTipType tipType);
    static std::string GetTipGuideKey(GuideTipType tipType);

private:
    static bool IsAt(Step step) { return Get().shouldShowPlayGuide && Get().playGuideStepIndex == step; }
};

}  // namespace spades
