/*
 * Shows one piece of advice, chosen by the tutorial's step when the screen starts. OnStart places
 * the ring on its target, lets the finger follow, and stores the next step straight away. Yes
 * closes the screen, and after the advice on the number also opens the bid dialog; No ends the
 * tutorial but keeps the tips.
 */
#include "screens/tutorial/PlayGuideModule.h"

#include "ai/simple/SimpleAI.h"
#include "core/cards/PlayerController.h"
#include "core/cards/PlayerInfo.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"
#include "framework/ui/UIManager.h"
#include "screens/table/BidModule.h"
#include "screens/table/SuggestedBid.h"
#include "screens/tutorial/GuideManager.h"

namespace spades {

REGISTER_COMPONENT(PlayGuideModule);

namespace {

enum PointerStep { kAtNumber = 2, kAtBidButton, kAtCard };
constexpr Vec2 kButtonOffset{40, -30};
constexpr Vec2 kCardOffset{-40, 0};

}  // namespace

void PlayGuideModule::Load(const Fields& fields) {
    GuideScreen::Load(fields);
    Expose("OnYesClick", &PlayGuideModule::OnYesClick);
    Expose("OnNoClick", &PlayGuideModule::OnNoClick);
}

void PlayGuideModule::OnStart() {
    const int step = GuideManager::Get().playGuideStepIndex;
    shownStep_ = step;
    const auto board = UIManager::GetInstance().FindModule("BidModule");
    // Only the advice on the bid has words.
    FindWidget("TextPlate#")->GetNode().SetActive(step == kAtNumber);
    if (step == kAtNumber) {
        // The number buttons are found by name: a suggested bid of 3 looks for "3#".
        PointAt(board->FindWidget("{0}#", SuggestedBid())->GetNode(), kButtonOffset);
        FindWidget("ContentText#")->Text().Set(Tr("Recommend", SuggestedBid()));
    } else if (step == kAtBidButton) {
        PointAt(board->FindWidget("Bid#")->GetNode(), kButtonOffset);
    } else if (step == kAtCard) {
        PointAt(PlayerController::Seat(kUserSeat).MySimpleAI().GetDropCard()->GetNode(), kCardOffset);
    }
    // Has to follow PointAt, which moves only the ring; the finger takes its position from the
    // ring here.
    PlayPointerAnime();

    GuideManager::SetStep(step + 1);
    // After the card there is no further advice: the step just stored as 5 is set back to
    // kEntrance and the tutorial is marked as finished.
    if (step >= kAtCard) GuideManager::ClosePlayGuide(false);
}

void PlayGuideModule::PointAt(const Node& target, Vec2 offset) {
    FindWidget("RingImage#")->GetNode().SetWorldPosition(target.WorldPosition() + Vec3(offset, 0));
}

void PlayGuideModule::OnYesClick() {
    CloseThisView();
    // The step has moved on since the screen opened, so it is the advice shown that counts.
    if (shownStep_ == kAtNumber) BidModule::OpenBidDialog(true);
}

void PlayGuideModule::OnNoClick() {
    GuideManager::ClosePlayGuide(false);
    CloseThisView();
}

}  // namespace spades
