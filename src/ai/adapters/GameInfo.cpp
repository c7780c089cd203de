/*
 * Answers the library's questions about the table by reading the game's singletons at the moment
 * of each call, and translates seats, suits and ranks on the way out. Nothing about the table is
 * remembered for its own sake: the mutable members are a cache of card objects and two buffers
 * that back the returned references. The hands for a new round are built separately by
 * GetICardListArray, with card objects of their own.
 */
#include "ai/adapters/GameInfo.h"

#include <algorithm>

#include "ai/library/BehaviorCommon.h"
#include "core/cards/PlayerController.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"

namespace spades {

using namespace rule_ai;

namespace {

const GameController& Table() {
    return GameController::GetInstance();
}

// Between tricks maxCardNow is still the winner of the last one.
CardHandle WinningCard() {
    return Table().cardsInDropPool.empty() ? nullptr : Table().maxCardNow;
}

}  // namespace

Hands GameInfo::GetICardListArray() {
    Hands hands;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const CardHandle& card : PlayerController::Seat(seat).HeldCards()) {
            // The handle is used without a check, so HeldCards must yield no empty ones.
            // CardValueOnHand reads the raw cardsInHand and therefore tests each handle.
            hands[IndexToPlayer(seat)].push_back(std::make_shared<CardInfo>(card->AsCard()));
        }
    }
    return hands;
}

CardPtr GameInfo::CardToCardInfo(CardHandle card) const {
    if (!card) return nullptr;
    // A first request inserts an empty pointer here, which the next line fills. Later requests for
    // the same suit and number share that one object.
    CardPtr& info = cardInfoDic_[{card->cardSuit, card->number}];
    if (!info) info = std::make_shared<CardInfo>(card->AsCard());
    return info;
}

Player GameInfo::CurrentTurn() const {
    return IndexToPlayer(Table().nowMovePlayerIndex);
}

SpadeMode GameInfo::SpadeMode() const {
    return GameConstThisGame::IsTeamGame() ? SpadeMode::Partner : SpadeMode::Solo;
}

Player GameInfo::TrickBeginner() const {
    return IndexToPlayer(Table().firstMovePlayerIndex);
}

Suit GameInfo::TrickBeginSuit() const {
    const int index = Table().cardSuitThisTurn;
    // An index outside the suits gives DIAMONDS as a mere filler. SelectLegalSuit avoids it by
    // asking for the led suit only when the seat is not the trick's beginner.
    return index >= 0 && index < kSuitCount ? ToLibrarySuit(kSuitOrder[index]) : Suit::DIAMONDS;
}

CardPtr GameInfo::TrickBiggestCard() const {
    return CardToCardInfo(WinningCard());
}

Player GameInfo::TrickBiggestPlayer() const {
    const CardHandle winning = WinningCard();
    return winning ? IndexToPlayer(winning->owner->playerID) : Player::Player;
}

int GameInfo::PenaltyBags() const {
    return GameConstThisGame::Get().bagPenaltyPoint;
}

int GameInfo::NilBouns() const {
    return GameConstThisGame::Get().nilBonus;
}

int GameInfo::TargetPoint() const {
    return GameConstThisGame::Goal();
}

bool GameInfo::IsFirstRound() const {
    return Table().turnsCount == 0;
}

bool GameInfo::IsSpadeBroken() const {
    return Table().spadesBroken;
}

const ByPlayer<CardPtr>& GameInfo::TrickCards() const {
    // The buffer is reused, so without this a seat that has yet to play would still show its card
    // from an earlier trick.
    cardArray_ = {};
    for (const CardHandle& card : Table().cardsInDropPool) {
        cardArray_[IndexToPlayer(card->owner->playerID)] = CardToCardInfo(card);
    }
    return cardArray_;
}

const ByPlayer<BySuit<bool>>& GameInfo::PlayerNoneSuit() const {
    const MayHoldTable& mayHold = GameConst::Get().playerCardStateList;
    for (const Player player : kPlayers) {
        for (const Suit suit : kSuits) {
            // The source table is laid out by the game's seats and suits and says "may hold", so
            // both keys are translated back and the flag is turned round. Opponent2, for instance,
            // reads row 2.
            playerNoneSuit_[player][suit] = !mayHold[PlayerToIndex(player)][SuitValue(ToCardSuit(suit))];
        }
    }
    return playerNoneSuit_;
}

int GameInfo::BidValue(Player player) const {
    return PlayerController::Seat(PlayerToIndex(player)).bidNumber;
}

int GameInfo::GainValue(Player player) const {
    return PlayerController::Seat(PlayerToIndex(player)).getCardTrick;
}

std::vector<int> GameInfo::CardValueOnHand(Suit suit) const {
    std::vector<int> ranks;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Every seat is searched, the asking one too, and the result does not tell who holds a
        // rank. Ranks 5, 1 and 13 come out as 1, 13, 5, because the sort counts the ace as 14.
        for (const CardHandle& card : PlayerController::Seat(seat).cardsInHand) {
            if (card && card->cardSuit == ToCardSuit(suit)) ranks.push_back(ToRank(card->number));
        }
    }
    std::ranges::sort(ranks, BehaviorCommon::FromBigToSmallRightRankSort);
    return ranks;
}

}  // namespace spades
