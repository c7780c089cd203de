// The user's turn: which cards look playable, and playing one.
#include "ai/adapters/LibraryHost.h"
#include "screens/table/GameModule.h"

#include <algorithm>

#include "core/cards/NewAICardSuitInfo.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "progression/goals/TaskInfoManager.h"
#include "screens/table/Hints.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/TipsManager.h"
#include "services/experiments/AIStrategy.h"

namespace spades {
namespace {

// The cards that follow the round's first spade wait this long for its effect.
constexpr float kSpadesBrokenTime = 1.5f;
constexpr Color kCardBlackColor = Color::FromBytes(176, 176, 176);

void Tint(const CardHandle& card, Color color) {
    tween::Tint(card->cardImage, color, 0.2f);
}

}  // namespace

// Must run before DarkLightUnLegalCards, which only appends to unLegalCards, so without this clear
// the cards of earlier turns would pile up there.
void GameModule::SetRightCards() {
    unLegalCards.clear();
    const GameController& game = GameController::GetInstance();
    // With nothing in the pool the user leads, so there is no suit to follow and the tip about
    // lacking it can't apply.
    if (game.cardsInDropPool.empty()) {
        game.RightCardSuit(*player);
        return;
    }
    game.RightCardSuit(*player, game.cardSuitThisTurn);
    // HeldCounts goes by SuitValue, whereas cardSuitThisTurn and legalCardSuits go by OrderIndex;
    // an index made for one must not be used for the other.
    if (player->HeldCounts()[SuitValue(game.GetCurTurnCardSuit())] == 0) {
        DelayManager::DelayCallBack(0.2f, [] { GuideManager::ShowPlayGuide_Tip(GuideTipType::NoFollowCard); });
    }
}

void GameModule::BackCardLightEndTurn() {
    for (const CardHandle& card : player->HeldCards()) Tint(card, kCardBlackColor);
}

// Lights the cards of legal suits and only collects the rest, which keep the tint they already
// have, such as the grey that BackCardLightEndTurn left after the user's last play.
void GameModule::DarkLightUnLegalCards() {
    for (const CardHandle& card : player->HeldCards()) {
        if (player->legalCardSuits[OrderIndex(card->cardSuit)]) {
            Tint(card, kWhite);
        } else {
            unLegalCards.push_back(card);
        }
    }
    for (int seat = 1; seat < kSeatCount; ++seat) {
        for (const CardHandle& card : PlayerController::Seat(seat).HeldCards()) Tint(card, kWhite);
    }
}

void GameModule::DropCardTip() {
    // The task is kept so that DropCard can stop it; otherwise the reminder would still come after
    // the user has played.
    delayTipsTask = DelayManager::DelayCallBack(IdleHintDelay(), [] {
        TipsManager::Instance()->ShowNormalTips(kLongTipTime, "CardPlayingHint");
        Nudge();
    });
}

void GameModule::DropCard(CardHandle card) {
    delayTipsTask.Stop();
    GameData::SetShouldShowNewGameMode(true);
    RecordPlay(card);

    const auto animation = AnimationManager::Instance();
    // Reset before BreakSpades, which adds its 1.5 seconds to this count; in the other order that
    // wait would be lost.
    animation->timeCount3 = 0;
    animation->DropCardAnimation(card);
    if (card->IsSpade()) BreakSpades();

    // Puts an empty handle in the card's place instead of erasing it, so the entries after it
    // don't move up.
    std::ranges::replace(player->cardsInHand, card, CardHandle());
    player->RemoveCardFromHand(card);
    if (player->handCardInfoDic.empty()) FindWidget("TopGroup#")->MyCanvasGroup().SetBlocksRaycasts(false);
    BackCardLightEndTurn();
    tween::Sequence(this).Wait(0.1f).OnComplete([animation] { animation->FanOutUserHand(0.2f); });
    RemoveTip();

    GameController& game = GameController::GetInstance();
    player->hasBeenDropCard = true;
    // RecordPlay has already added the card to the pool, so a size of 1 means that this card led
    // the trick and sets its suit.
    if (game.cardsInDropPool.size() == 1) game.cardSuitThisTurn = OrderIndex(card->cardSuit);
    ++game.nowMovePlayerIndex;
    GameFSM::Instance()->SetTurn(false);
}

// Adds the card to the trick, and lets the other seats draw their conclusions.
void GameModule::RecordPlay(CardHandle card) {
    GameController& game = GameController::GetInstance();
    player->dropCardThisTurn = card;
    ++GameConst::Get().dropCardCountList[SuitValue(card->cardSuit)];

    // Leading says nothing about what the user lacks, and the led suit isn't set until RecordPlay
    // has returned. As a follower, a user who plays a spade on a heart lead is marked as out of
    // hearts.
    const bool showsOut = game.firstMovePlayerIndex != kUserSeat && card->cardSuit != game.GetCurTurnCardSuit();
    const int voidSuit = showsOut ? SuitValue(game.GetCurTurnCardSuit()) : kNoSuit;
    if (showsOut && AIStrategy::Get().isNewAIUser) GameConst::Get().playerCardStateList[kUserSeat][voidSuit] = false;
    NewAICardSuitInfo::Instance()->UpdateCardSuitInfo(kUserSeat, voidSuit);
    library_host::DropCard(kUserSeat, *card);
    game.cardsInDropPool.push_back(card);
}

void GameModule::BreakSpades() {
    GameController& game = GameController::GetInstance();
    if (!game.spadesBroken) TaskInfoManager::Instance()->OnPlayerBreakSpades();
    game.spadesBroken = true;
    // The exchange returns the old flag, so only the first spade adds the wait; later ones find it
    // already true.
    if (!std::exchange(game.hasDropSpade, true)) AnimationManager::Instance()->timeCount3 += kSpadesBrokenTime;
}

void GameModule::RemoveTip() {
    if (!std::exchange(isAttentSuit, false)) return;
    if (const Handle<Node> tip = scene::FindWithTag("TextAtt")) tip->Destroy();
}

}  // namespace spades
