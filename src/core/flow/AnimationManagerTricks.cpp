/*
 * Takes a played card from the hand to the counted trick. DropCardAnimation starts the flight,
 * AfterDropCard enters the landed card in inDropCardsPool, and after the fourth JudgeTrick finds
 * the winner and, after a pause, raises isCheckMaxCard for the state machine.
 * GetCardTrickAnimation starts the routine that gathers the cards and sends them to the winner,
 * and DelayAnimeAndState then updates the counters and has the round's end checked. The game
 * controller's cardsInDropPool holds the cards played, which may still be in the air, while
 * inDropCardsPool holds those that have landed.
 */
#include <algorithm>
#include <utility>

#include "core/cards/CardPile.h"
#include "core/cards/PlayerCardSuit.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/flow/TeamWidgets.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/tween/Tweens.h"
#include "framework/device/AndroidVibration.h"
#include "framework/effects/TweenExtensions.h"
#include "framework/sound/SoundManager.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/TipsManager.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

constexpr Ease kMoveEase = Ease::OutCubic;
constexpr float kUserFlight = 0.2f;
constexpr float kComputerFlight = 0.4f;
// Counted from the start of the flight: after the user's move of 0.2 seconds, but on the way in a
// computer's 0.4.
constexpr float kDropSoundTime = 0.24f;
// By seat: the turn that sets a card of that hand upright.
constexpr std::array<float, kSeatCount> kFlightTurn{0, 90, -180, -90};

// How long a full trick stays on the table, by what its last card did.
constexpr float kPlainPause = 0.48f;
constexpr float kWinningSpadePause = 1;
constexpr float kSpadesBrokenPause = 1.5f;

// GetTrickAnimeCor must wait at least this long for each of its two moves: 0.4 + 0.1 for the
// gathering, 0.1 + 0.38 for the way to the winner.
constexpr float kCollectTime = 0.48f;
// A broken nil or a bag penalty is shown before the counters change.
constexpr float kFinePause = 1;

// Of two tips that are due, the second waits for its next occasion.
void TipGuide(int winner) {
    if (winner == kUserSeat) GuideManager::ShowPlayGuide_Tip(GuideTipType::FirstTrickWon);
    if (winner == kPartnerSeat) GuideManager::ShowPlayGuide_Tip(GuideTipType::PartnerFirstTrickWon);
    const SeatResult user = FinishGameManger::ResultOf(kUserSeat);
    const SeatResult partner = FinishGameManger::ResultOf(kPartnerSeat);
    // The two partners count together: bids of 3 and 4 need 7 tricks, however they are shared, and
    // the tip names 7 times kPointsPerTrick.
    if (const int bid = user.bid + partner.bid; user.tricks + partner.tricks >= bid) {
        GuideManager::ShowPlayGuide_Tip(GuideTipType::FirstBidMet, std::to_string(bid * kPointsPerTrick));
    }
}

}  // namespace

void AnimationManager::DropCardAnimation(CardHandle card) {
    DelayManager::DelayCallBack(timeCount3, [this, card] { Fly(card); });
}

void AnimationManager::Fly(CardHandle card) {
    const int seat = card->owner->playerID;
    const auto spot = Table()->FindWidget("DropPos{0}#", seat);
    // A rearranging of the hand may still be moving the card.
    tween::KillOn(card);
    card->GetNode().SetParent(spot);

    TweenSequence flight = tween::Sequence(card);
    if (seat == kUserSeat) {
        flight.Then(tween::Move(card, spot->WorldPosition(), kUserFlight).Ease(kMoveEase))
            .With(tween::Rotate(card, Vec3(0), kUserFlight))
            .With(tween::Scale(card, 1.0f, kUserFlight));
    } else {
        card->ShowReallyCardFace();
        // The turn shifts the card too, so the move must have the last word in each frame.
        flight
            .Then(TweenExtensions::DORotateAroundCorner(card, Corner::LeftTop, {0, 0, 1}, kFlightTurn[seat],
                                                        kComputerFlight)
                      .Ease(Ease::OutCubic))
            .With(tween::MoveAnchored(card, Vec2(0), kComputerFlight).Ease(kMoveEase))
            .With(tween::Scale(card, 1.0f, kComputerFlight).Ease(kMoveEase));
    }
    flight.CallAt(kDropSoundTime, [] { SoundManager::PlaySound(SoundType::DropCard); });
    // Not OnEnd: a flight that is killed must not count as landed.
    flight.OnComplete([this, card] { AfterDropCard(card); });
}

void AnimationManager::AfterDropCard(CardHandle card) {
    const PlayerInfo& seat = *card->owner;
    // In the pool before SetMaxCardBright and CheckShowSpadeAnime, which compare it with the other
    // landed cards.
    inDropCardsPool.push_back(card);
    SetMaxCardBright(false);
    if (seat.playerID != kUserSeat) CloseUpHand(seat);
    ++nowFinishedAnimaCards;
    if (IsUserNext()) GameFSM::Instance()->SetTurn(true);

    // Called on each landing for its effects, though the pause matters for the last card alone.
    const float pause = CheckShowSpadeAnime(card);
    const bool allPlayed = std::ssize(GameController::GetInstance().cardsInDropPool) == kSeatCount;
    // Flights can overlap: the pool tells that four cards are played, the counter that four have
    // landed.
    if (allPlayed && nowFinishedAnimaCards == kSeatCount) JudgeTrick(pause);
    if (const auto icons = PlayerCardSuit::Of(seat.playerID)) icons->UpdateCardSuitState();
}

// The order has come round to the user, and the cards played so far have all landed.
bool AnimationManager::IsUserNext() const {
    const GameController& game = GameController::GetInstance();
    // With seat 1 leading, 1 + 3 landed cards make 4; with seat 3 leading, 3 + 1 do.
    // hasBeenDropCard shuts out a user who has already played.
    return game.nowMovePlayerIndex == kUserSeat && game.firstMovePlayerIndex + nowFinishedAnimaCards == kSeatCount &&
           !PlayerController::Seat(kUserSeat).hasBeenDropCard;
}

// The pool must not be empty, as max needs an element. The values depend on the suit led.
CardHandle AnimationManager::HighestLanded() const {
    const CardSuit led = GameController::GetInstance().GetCurTurnCardSuit();
    return std::ranges::max(inDropCardsPool, {}, [led](CardHandle card) { return card->CardValue(led); });
}

void AnimationManager::SetMaxCardBright(bool isCancel) {
    if (inDropCardsPool.empty()) return;
    const CardHandle best = HighestLanded();
    bool beatsAnAce = false;
    for (const CardHandle& card : inDropCardsPool) {
        // The best card is skipped, so an ace that wins does not count as beaten; a losing ace of
        // another suit does.
        if (card == best) continue;
        card->SetNormalCardColor(isCancel);
        beatsAnAce = beatsAnAce || card->number == kAce;
    }
    best->SetMaxCardColor(isCancel);
    if (beatsAnAce && std::ssize(inDropCardsPool) == kSeatCount && best->owner->playerID == kUserSeat) {
        GameData::SetBool(GameData::HasATrick_Key, true);
    }
}

float AnimationManager::CheckShowSpadeAnime(CardHandle card) {
    if (!card->IsSpade()) return kPlainPause;
    GameController& game = GameController::GetInstance();
    game.spadesBroken = true;
    if (!game.hasPlaySBAnima) {
        GuideManager::ShowPlayGuide_Tip(GuideTipType::FirstSpades);
        if (GameThemeStrategy::Get().isNewThemeUser) {
            TipsManager::Instance()->ShowSpadesBrokenTips(kSpadesBrokenPause);
        } else {
            Table()->PlaySpadeBrokenAnime();
        }
        card->PlaySpadePs();
        game.hasPlaySBAnima = true;
        return kSpadesBrokenPause;
    }
    // A spade that leads is the highest so far as well.
    if (card != HighestLanded()) return kPlainPause;
    card->PlaySpadePs();
    return kWinningSpadePause;
}

void AnimationManager::JudgeTrick(float pause) {
    GameController& game = GameController::GetInstance();
    getTrickPlayer = game.JudgeCardTrick();
    IfGetGoalBid();
    game.firstMovePlayerIndex = getTrickPlayer->playerID;
    // The state machine goes from aiTurn to checkMaxCard on this flag, so the delay is what keeps
    // the full trick on the table.
    DelayManager::DelayCallBack(pause, [] { GameFSM::Instance()->isCheckMaxCard = true; });
}

void AnimationManager::IfGetGoalBid() {
    const PlayerInfo& winner = *getTrickPlayer;
    // Equality, so a bid of 4 fits with the fourth trick and not with the fifth. If the winner
    // already has a face, firstAchieveGoalBid stays set for a later trick.
    if (!firstAchieveGoalBid || winner.isPlayEmotion || winner.getCardTrick != winner.bidNumber) return;
    PlayEmotion(getTrickPlayer, true);
    firstAchieveGoalBid = false;
}

void AnimationManager::GetCardTrickAnimation() {
    if (std::ssize(GameController::GetInstance().cardsInDropPool) != kSeatCount) return;
    getTrickCor_ = StartRoutine(GetTrickAnimeCor());
}

Routine AnimationManager::GetTrickAnimeCor() {
    GameController& game = GameController::GetInstance();
    const auto table = Table();
    if (game.spadesBroken && !hasBeenPlaySBrokeEmotion) {
        if (getTrickPlayer->bidNumber != 0) {
            PlayEmotion(getTrickPlayer, true);
        } else {
            // Does nothing unless this was the nil bidder's first trick.
            NilFailedEmotion();
        }
        hasBeenPlaySBrokeEmotion = true;
    }

    game.StopCardPs();
    // Emptied at once, so the next trick can fill it while this routine goes on with its own four
    // cards.
    const Cards trick = std::exchange(game.cardsInDropPool, {});
    // One parent for the four, since sibling order holds among the children of one node.
    for (const CardHandle& card : trick) card->GetNode().SetParent(table->FindWidget("CardRoot#"));
    Node& best = HighestLanded()->GetNode();
    best.SetAsLastSibling();
    for (const CardHandle& card : trick) tween::Move(card, best.WorldPosition(), kCollectTime).Ease(Ease::InCubic);
    co_await Wait(0.4f);

    SoundManager::PlaySound(SoundType::CollectCard, true);
    co_await Wait(0.1f);

    const Vec3 head = table->FindWidget("HeadImage{0}#", getTrickPlayer->playerID)->WorldPosition();
    for (const CardHandle& card : trick) {
        tween::Scale(card, 0.4f, kCollectTime).Ease(Ease::InCubic);
        tween::Move(card, head, kCollectTime).Ease(Ease::InCubic);
    }
    co_await Wait(0.1f);

    SoundManager::PlaySound(SoundType::GetCardTrick);
    co_await Wait(0.38f);

    // Only these four: on a slow device the next trick may have begun.
    for (const CardHandle& card : trick) {
        std::erase(inDropCardsPool, card);
        pile::Take(*card);
    }
    DelayAnimeAndState();
}

// Once stopped, the routine no longer reaches its own clean-up, so the landed cards go back to the
// pile here. A handle may be empty by then.
void AnimationManager::StopGetTickCor() {
    getTrickCor_.Stop();
    for (const CardHandle& card : std::exchange(inDropCardsPool, {})) {
        if (card) pile::Take(*card);
    }
}

void AnimationManager::DelayAnimeAndState() {
    const auto table = Table();
    const int winner = getTrickPlayer->playerID;
    const bool roundOver = GameController::GetInstance().turnsCount >= kTricksPerRound;
    const auto refreshBoard = [table, roundOver] { table->SetShowBidBoard(true, roundOver, false); };

    // Asked once and kept, as getTrickPlayer may have changed by the time the callbacks run.
    const bool brokeNil = WinnerBrokeNil();
    if (brokeNil) NilFailedAnime(winner);
    const bool bagPenalty = table->TryCreateBagPenaltyObj(*getTrickPlayer);
    if (brokeNil) AndroidVibration::Vibrate(30, 100);
    const float wait = brokeNil || bagPenalty ? kFinePause : 0;

    const auto badge = table->showBidObjList[winner];
    TweenSequence pulse = tween::Sequence(badge);
    pulse.Wait(wait).Then(tween::Scale(badge, 1.3f, 0.15f));
    // After a broken nil the board changes at 1.15 seconds, with the badge at its largest; after a
    // bag penalty at 1 second, as the badge starts to grow; otherwise at once.
    if (brokeNil) {
        pulse.Call(refreshBoard);
    } else if (bagPenalty) {
        pulse.CallAt(wait, refreshBoard);
    } else {
        refreshBoard();
    }
    pulse.Then(tween::Scale(badge, 1.0f, 0.15f))
        .OnComplete([table, winner, brokeNil] {
            table->TryShowLightAnime(winner, true);
            brokeNil ? GuideManager::ShowNilTip(winner, true) : TipGuide(winner);
        })
        .OnEnd([badge] { badge->SetScale(1); });

    const auto teamBid = table->FindWidget(TeamWidgetsOf(winner).bidText);
    // Starts as the badge's pulse of 0.15 + 0.15 seconds ends: at 0.3, or at 1.3 after a fine.
    tween::Sequence(teamBid)
        .Wait(wait + 0.3f)
        .Then(tween::Scale(teamBid, 1.2f, 0.2f))
        .Then(tween::Scale(teamBid, 1.0f, 0.2f).Ease(Ease::OutBack))
        .OnEnd([teamBid] { teamBid->SetScale(1); });

    const auto checkRoundEnd = [] { FinishGameManger::Instance()->CheckRoundEnd(); };
    // A nil broken by the last trick gets a second on screen before the round is closed. A bag
    // penalty alone does not hold the check back.
    if (brokeNil && roundOver) {
        DelayManager::DelayCallBack(kFinePause, checkRoundEnd);
    } else {
        checkRoundEnd();
    }
}

}  // namespace spades
