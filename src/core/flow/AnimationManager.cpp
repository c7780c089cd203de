/*
 * Resets the table for a round and plays its opening up to the first bid. A finished round leads
 * to the introduction and then the deal; otherwise the saved table is restored and the deal
 * follows at once. The deal places the pile at the dealer, builds one sequence of overlapping
 * turns, and on completion schedules CallBidAnimationBefore. AnimationInit clears the flags and
 * cursors that the bidding and the tricks share, so it belongs before all of this.
 */
#include "core/flow/AnimationManager.h"

#include "core/cards/CardList.h"
#include "core/cards/CardPile.h"
#include "core/cards/CardPosManager.h"
#include "core/cards/PlayerController.h"
#include "core/flow/TeamWidgets.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/device/AndroidVibration.h"
#include "framework/diagnostics/TestObj.h"
#include "framework/diagnostics/TestSettings.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "screens/roundend/ParticleManager.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

constexpr Vec2 kHeadPanelSize{456, 256};
constexpr float kDealFlight = 0.4f;
constexpr float kHurriedDealSpeed = 5;

// The test panel can change the deal's rhythm and vibration.
TestSettings DealSettings() {
    // Outside test mode a default TestSettings is used, so values set in the panel have no effect.
    return TestObj::isTestMode() ? TestSettings::Get() : TestSettings();
}

}  // namespace

Handle<GameModule> AnimationManager::Table() {
    return BannerStrategy::FindGameModule();
}

void AnimationManager::OnUpdate() {
    // A press anywhere hurries the deal, and releasing it does not restore the speed.
    if (Input::PointerPressed()) deal_.SetSpeed(kHurriedDealSpeed);
}

void AnimationManager::AnimationInit() {
    const auto table = Table();

    // A new game can be asked for at any moment, and killing the tweens has not stopped the routines.
    StopAllRoutines();
    introduction_.Abandon();
    ParticleManager::Instance()->CloseAllEffect();
    // Stopping ShowBidAnimeMulti midway also skips its own PutBackBid calls, so markers caught in
    // flight are returned here. The flag has to be read before it is cleared below.
    if (isBidAnimePlaying) {
        for (int seat = 0; seat < kSeatCount; ++seat) PutBackBid(seat, *table->bidMoveObjList[seat]);
    }
    isBidAnimePlaying = false;

    cardIndex = 0;
    isEndGiveCards = false;
    isEndBid = false;
    isFirst = true;
    timeCount3 = kPlayDelay;
    nowFinishedAnimaCards = 0;
    hasBeenPlaySBrokeEmotion = false;
    firstAchieveGoalBid = true;
    inDropCardsPool.clear();

    // The bottom menu stays out of reach until the deal completes and turns this on again.
    table->FindWidget("MenuBottom#")->MyCanvasGroup().SetBlocksRaycasts(false);
    table->FindWidget("TopGroup#")->MyCanvasGroup().SetBlocksRaycasts(true);
    UIViewController::Instance()->roundEndAnimePlaying = false;
    UIManager::GetInstance().CloseModuleWithoutAnime(GameThemeStrategy::GetModuleStr("BidModule"));
}

// Runs for resumed rounds as well as new ones, so either path has to bring the hidden seat widgets
// back into view.
void AnimationManager::BeforeNewGameAnime() {
    const auto table = Table();
    for (const TeamWidgets& team : kTeamWidgets) {
        Node& headPanel = table->FindWidget(team.headPanel)->GetNode();
        headPanel.SetScale(1);
        headPanel.SetSizeDelta(kHeadPanelSize);
        table->FindWidget(team.divideLine)->MyCanvasGroup().SetAlpha(0);
        Text& caption = table->FindWidget(team.caption)->Text();
        caption.SetColor(kWhite);
        caption.SetEnabled(false);
        const auto pointPanel = table->FindWidget(team.pointPanel);
        pointPanel->MyCanvasGroup().SetAlpha(0);
        pointPanel->SetScale(1);
    }
    for (int seat = 0; seat < kSeatCount; ++seat) {
        table->playerWidgetList[seat]->MyCanvasGroup().SetAlpha(0);
        table->tieWidgetList[seat]->MyCanvasGroup().SetAlpha(0);
    }
    table->SetPlayerInitState();
}

void AnimationManager::TryShowGameBeginAnimation() {
    BeforeNewGameAnime();
    // The tutorial takes over from here: neither the deal nor SetRoundEndState is started by this
    // method.
    if (GuideManager::IsGuideEntrance()) return GuideManager::ShowPlayerGuide_Entrance();
    GameBeginAnimation();
    // GameBeginAnimation has already branched on RoundEnd() by now; calling this first could
    // change which branch it takes.
    GameController::GetInstance().SetRoundEndState();
}

void AnimationManager::GameBeginAnimation() {
    if (GameController::GetInstance().RoundEnd()) {
        StartRoutine(IntroduceAndDeal());
    } else {
        Table()->PlayLastGameInit();
        SortCardAnimation();
    }
}

Routine AnimationManager::IntroduceAndDeal() {
    // The last round may have been abandoned in mid-deal, with the pile on the table.
    pile::MoveOffTable();
    co_await introduction_.Play(Table());
    SortCardAnimation();
}

void AnimationManager::SortCardAnimation() {
    SoundManager::PlaySound(SoundType::GiveCard);
    // The dealer sits just before the first mover. Adding kSeatCount keeps the result from going
    // negative: first mover 0 gives (0 + 4 - 1) % 4 = 3.
    const int dealer = (GameController::GetInstance().firstMovePlayerIndex + kSeatCount - 1) % kSeatCount;
    CardList::Pile()->SetWorldPosition(Table()->FindWidget("DealCardPos{0}#", dealer)->WorldPosition());
    GameData::SetCanShowShuffleAd(true);
    DelayManager::DelayCallBack(0.1f, [this] { GetCardsAnimation(); });
}

void AnimationManager::GetCardsAnimation() {
    CardPosManager::GetInstance().SetXYA();
    HandSlots slots;
    // All targets are worked out before the first card moves, and each turn then picks its own by
    // index.
    for (int seat = 0; seat < kSeatCount; ++seat) slots[seat] = HandPositions(PlayerController::Seat(seat));

    // Milliseconds become seconds in floating point: a dealTime of 60 gives 0.06, where integer
    // division would give 0. Turn 5 then starts at 0.3 s, before turn 0 lands at 0.4 s.
    const float interval = static_cast<float>(DealSettings().dealTime) / 1000;
    TweenSequence deal = tween::Sequence(this);
    for (int turn = 0; turn < kHandSize; ++turn)
        deal.At(static_cast<float>(turn) * interval, GiveCardAnime(turn, slots));
    deal_ = deal.OnComplete([this] {
        pile::MoveOffTable();
        DelayManager::DelayCallBack(0.8f, [this] { CallBidAnimationBefore(); });
        cardIndex = 0;
        Table()->FindWidget("MenuBottom#")->MyCanvasGroup().SetBlocksRaycasts(true);
    });
}

TweenSequence AnimationManager::GiveCardAnime(int turnIndex, const HandSlots& slots) {
    TweenSequence turn = tween::Sequence(this);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerInfo& player = PlayerController::Seat(seat);
        // The fan fills from the left, and the user's first slot is its right end.
        const CardHandle card = player.cardsInHand[seat == kUserSeat ? kHandSize - 1 - turnIndex : turnIndex];
        // The slot index is not mirrored as the card index is: on turn 0 the user's last card
        // flies to slot 0.
        const Vec3 slot = slots[seat][turnIndex];
        if (seat == kUserSeat) card->defaultPos = slot;
        // The change of parent waits for the start of the turn, so cards of later turns stay on
        // the pile until they fly.
        turn.CallAt(0, [card, area = player.HandCardsArea()] {
            card->GetNode().SetParent(area);
            card->GetNode().SetScale(1);
        });
        // Two loops of half the flight narrow the card to 0.2 and widen it again, 0.2 s each way,
        // so it is back at full width on landing.
        turn.At(0, tween::ScaleX(card, 0.2f, kDealFlight / 2).Loops(2, tween::Loop::Yoyo))
            .At(0, tween::Rotate(card, HandAngle(seat, slot), kDealFlight))
            .At(0, tween::MoveAnchored(card, slot, kDealFlight));
    }
    // One vibration for each turn of four cards, after they land. The settings are read anew each
    // time, so a change in the test panel works in mid-deal.
    return turn.Call([] {
        const TestSettings settings = DealSettings();
        AndroidVibration::Vibrate(settings.vibrateTime, settings.strength);
    });
}

}  // namespace spades
