/*
 * Runs the bidding as a chain in which each bubble's animation starts the next step, with
 * playerIndex as the shared cursor. Computer seats bid from the first mover up to the user, the
 * user's bid restarts the chain, and it goes on until it meets a seat that has already bid. The
 * bids are then cleared away in a manner chosen by theme and team mode. Unless the round is
 * abandoned, that ends in ReleaseTable, which passes control to GameFSM.
 */
#include "ai/simple/SimpleAI.h"
#include "core/cards/CardController.h"
#include "core/cards/NewAICardSuitInfo.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/flow/TeamWidgets.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "progression/goals/TaskInfoManager.h"
#include "screens/table/BidModule.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

// By seat: the scale at which a bubble has the shape of its marker.
constexpr std::array<Vec3, kSeatCount> kBidMoveScale{
    {{0.5f, 0.85f, 1}, {0.5f, 0.85f, 1}, {0.55f, 0.95f, 1}, {0.5f, 0.85f, 1}}};
constexpr float kSummaryPause = 0.4f;
// Serves as both the length of the flight and the wait after it in ShowBidAnimeMulti, so the two
// stay in step.
constexpr float kBidFlight = 0.7f;

// Clears the flags but not the bids. While the user's flag is set, CallBidAnimationPlayer turns a
// bid down.
void ForgetWhoHasBid() {
    for (int seat = 0; seat < kSeatCount; ++seat) PlayerController::Seat(seat).hasBeenCallBid = false;
}

TweenSequence FlyToTeamBid(const GameModule& table, int seat, Handle<UIWidget> bid) {
    return tween::Sequence(bid)
        .Then(tween::Move(bid, table.FindWidget(TeamWidgetsOf(seat).bidText)->WorldPosition(), kBidFlight))
        .With(tween::Scale(bid, 0.6f, kBidFlight));
}

// The tweens of the bidding are also killed when the round is abandoned, and then nothing may follow from them.
bool IsRoundOn() {
    return CardController::GetInstance().alreadyGiveCard;
}

}  // namespace

void AnimationManager::CallBidAnimationBefore() {
    // This method runs again after each computer bid before the user's, so the refresh is repeated
    // at each step.
    for (int seat = 1; seat < kSeatCount; ++seat) {
        SimpleAI& ai = PlayerController::Seat(seat).MySimpleAI();
        ai.UpdateCardText();
        ai.UpdateCardSuitInfo(kNoSuit, seat == kSeatCount - 1);
    }
    // With no seat and no suit to note, this only counts each observer's own hand against the suit
    // totals.
    NewAICardSuitInfo::Instance()->UpdateCardSuitInfo(-1, kNoSuit);

    // Read once a round; later passes must keep the cursor that ComputerBid has advanced.
    if (isFirst) {
        playerIndex = GameController::GetInstance().firstMovePlayerIndex;
        isFirst = false;
    }
    if (playerIndex == kUserSeat || isEndBid) {
        if (PlayerController::Seat(kUserSeat).hasBeenCallBid) return;
        return GuideManager::IsTargetGuide() ? GuideManager::SetGuideBidState() : BidModule::OpenBidDialog(false);
    }
    ComputerBid(&AnimationManager::CallBidAnimationBefore);
    // ComputerBid advances the cursor at once, while the next pass waits for the animation, so the
    // wrap is in place by then. With first mover 2, seats 2 and 3 bid, 4 becomes 0, and the next
    // pass asks the user.
    if (playerIndex == kSeatCount) {
        playerIndex = kUserSeat;
        isEndBid = true;
    }
}

void AnimationManager::CallBidAnimationPlayer() {
    // Makes the next round's first pass read its first mover again.
    isFirst = true;
    PlayerInfo& user = PlayerController::Seat(kUserSeat);
    // A second call would start a second chain beside the running one.
    if (user.hasBeenCallBid) {
        Log("玩家已经叫过Bid了！");
        return;
    }
    ShowBidBubble(kUserSeat);
    user.hasBeenCallBid = true;
    BidAnime(kUserSeat, &AnimationManager::CallBidAnimationAfter);
}

void AnimationManager::CallBidAnimationAfter() {
    // Seat 3 leaves the cursor at 4, which wraps to the user's seat. With first mover 2 the order
    // is 2, 3, 0, 1, and the chain stops on finding that seat 2 has bid.
    playerIndex %= kSeatCount;
    if (PlayerController::Seat(playerIndex).hasBeenCallBid) {
        ChooseBidMissType();
    } else {
        ComputerBid(&AnimationManager::CallBidAnimationAfter);
    }
}

// A seat decides only now, when all earlier bids are known.
void AnimationManager::ComputerBid(Step next) {
    // Kept apart from playerIndex, which moves on before the animation for this seat is set up.
    const int seat = playerIndex;
    PlayerInfo& player = PlayerController::Seat(seat);
    player.MySimpleAI().CallBid();
    ShowBidBubble(seat);
    player.hasBeenCallBid = true;
    playerIndex = seat + 1;
    BidAnime(seat, next);
}

// A bid of 3 reads as the translated "Bid" followed by 3. Blind nil is named for the user alone; a
// computer seat's zero reads as plain nil.
std::string AnimationManager::BubbleText(int seat) {
    const SeatResult result = FinishGameManger::ResultOf(seat);
    if (result.bid != 0) return Tr("Bid") + std::to_string(result.bid);
    return Tr(seat == kUserSeat && result.blindNil ? "BlindNil" : "Nil");
}

void AnimationManager::ShowBidBubble(int seat) {
    const auto table = Table();
    table->playerBidObjList[seat]->SetActive(true);
    table->playerBidTextList[seat]->Set(BubbleText(seat));
}

void AnimationManager::SetBidMoveText() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const int bid = PlayerController::Seat(seat).bidNumber;
        Table()->bidMoveTextList[seat]->Set(bid == 0 ? "NIL" : std::to_string(bid));
    }
}

// The next step waits for the whole sequence: a 0.3 s fade and four scalings of 0.15 s, so about
// 0.9 s pass between bids.
void AnimationManager::BidAnime(int seat, Step next) {
    const auto bubble = Table()->playerBidObjList[seat];
    tween::Sequence(bubble)
        .Then(tween::Fade(bubble->MyCanvasGroup(), 1, 0.3f))
        .Call([] { SoundManager::PlaySound(SoundType::Bid); })
        .Then(tween::Scale(bubble, 1.15f, 0.15f))
        .Then(tween::Scale(bubble, 1.0f, 0.15f))
        .Then(tween::Scale(bubble, 1.15f, 0.15f))
        .Then(tween::Scale(bubble, 1.0f, 0.15f))
        .OnComplete([this, seat, next] {
            (this->*next)();
            // By now the next step has already started another bid, opened the dialog or begun the
            // ending.
            if (PlayerController::Seat(seat).bidNumber == 0) GuideManager::ShowNilTip(seat, false);
        });
}

void AnimationManager::ChooseBidMissType() {
    const bool teams = GameConstThisGame::IsTeamGame();
    if (!GameThemeStrategy::Get().isNewThemeUser) {
        StartRoutine(teams ? ShowBidAnimeMulti() : ShowBidAnimeSolo());
    } else if (teams) {
        DropBidOnBoard();
    } else {
        BidAlphaDown();
    }
    // Called as the ending starts; its tweens are still running.
    TaskInfoManager::Instance()->OnBidEnd();
}

void AnimationManager::BeginBidSummary(bool showNilAnime) {
    // Tells AnimationInit that the markers may be away from their places and must be put back.
    isBidAnimePlaying = true;
    const auto table = Table();
    table->SetBidInfoOnBegin(showNilAnime);
    for (const auto& tie : table->tieWidgetList) tween::Fade(tie->MyCanvasGroup(), 1, kSummaryPause);
}

Routine AnimationManager::ShowBidAnimeSolo() {
    BeginBidSummary(false);
    co_await Wait(kSummaryPause);
    // Only starts the fades. The user's ends 1.4 s later, after the flag below is cleared, and
    // releases the table from its own callback.
    BidAlphaDown();
    isBidAnimePlaying = false;
}

Routine AnimationManager::ShowBidAnimeMulti() {
    const auto table = Table();
    BeginBidSummary(true);
    co_await Wait(kSummaryPause);

    // Each bubble turns into its marker.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto bubble = table->playerBidObjList[seat];
        tween::Fade(bubble->MyCanvasGroup(), 0.2f, 0.3f).OnComplete([bubble] { bubble->SetActive(false); });
        tween::Scale(bubble, kBidMoveScale[seat], 0.4f);
        const auto marker = table->bidMoveObjList[seat];
        // The inverse scale stretches the marker to the bubble's shape: for seat 0, 1 / 0.5 = 2 in
        // width and 1 / 0.85, about 1.18, in height. Both then change shape together over 0.4 s.
        marker->GetNode().SetScale(1.f / kBidMoveScale[seat]);
        marker->SetActive(true);
        tween::Fade(marker->MyCanvasGroup(), 1, 0.25f);
        tween::Scale(marker, 1.0f, 0.4f);
    }
    // Longer than the 0.4 s change of shape, so the flight does not compete with it for the
    // marker's scale.
    co_await Wait(0.7f);

    ForgetWhoHasBid();
    for (int seat = 0; seat < kSeatCount; ++seat) FlyToTeamBid(*table, seat, table->bidMoveObjList[seat]);
    co_await Wait(kBidFlight);

    for (int seat = 0; seat < kSeatCount; ++seat) {
        // A tween still on its last step could otherwise overwrite the position and scale that
        // PutBackBid restores.
        tween::KillTagged(table->bidMoveObjList[seat]);
        PutBackBid(seat, *table->bidMoveObjList[seat]);
    }
    table->SetShowBidBoard(false, false, false);
    BidScaleAnime();
    ReleaseTable();
    isBidAnimePlaying = false;
}

void AnimationManager::BidAlphaDown() {
    ForgetWhoHasBid();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto bubble = Table()->playerBidObjList[seat];
        tween::Fade(bubble->MyCanvasGroup(), 0, 1).Delay(kSummaryPause).Ease(Ease::Linear).OnEnd([this, seat, bubble] {
            // The bubble is reset before the round is checked, so an abandoned round leaves it
            // tidy too.
            bubble->MyCanvasGroup().SetAlpha(seat == kUserSeat ? 1 : 0);
            bubble->SetActive(false);
            // All four fades end here, but only the user's goes on, so the table is released once.
            if (seat != kUserSeat || !IsRoundOn()) return;
            Table()->SetShowBidBoard(false, false, true);
            ReleaseTable();
        });
    }
}

void AnimationManager::DropBidOnBoard() {
    ForgetWhoHasBid();
    const auto table = Table();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const auto bubble = table->playerBidObjList[seat];
        // The bubble itself flies here, without a marker, so it is the bubble that must return to
        // its place. As in BidAlphaDown, the user's seat alone carries on.
        FlyToTeamBid(*table, seat, bubble).Delay(kSummaryPause).OnEnd([this, seat, bubble] {
            PutBackBid(seat, *bubble);
            if (seat != kUserSeat || !IsRoundOn()) return;
            Table()->SetShowBidBoard(false, false, true);
            BidScaleAnime();
            ReleaseTable();
        });
    }
}

void AnimationManager::PutBackBid(int seat, UIWidget& bid) {
    bid.MyCanvasGroup().SetAlpha(0);
    bid.SetScale(1);
    // Needs bidPosList to be filled for this seat, since at() throws on a missing entry.
    bid.GetNode().SetWorldPosition(bidPosList.at(seat));
    bid.SetActive(false);
}

void AnimationManager::BidScaleAnime() {
    SoundManager::PlaySound(SoundType::BidOVer);
    for (const TeamWidgets& team : kTeamWidgets) {
        const auto text = Table()->FindWidget(team.bidText);
        // Two pulses of 0.4 s; the closing callback sets the exact scale again in case the
        // sequence stops partway.
        tween::Sequence(text)
            .Then(tween::Scale(text, 1.2f, 0.2f))
            .Then(tween::Scale(text, 1.0f, 0.2f))
            .Loops(2)
            .OnEnd([text] { text->SetScale(1); });
    }
}

// The first bidder leads.
void AnimationManager::ReleaseTable() {
    Table()->BackCardLightEndTurn();
    const auto fsm = GameFSM::Instance();
    fsm->hasBeenChooseBid = true;
    fsm->SetTurn(GameController::GetInstance().firstMovePlayerIndex == kUserSeat);
    // Together with isFirst, set again when the user bid, this readies the bid chain for the next
    // round.
    isEndBid = false;
}

}  // namespace spades
