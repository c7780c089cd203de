/*
 * Reads a seat's hand from its slots, passing over empty ones, and derives counts, suit groups and
 * legal cards from it. For a turn, the legal suits are settled through GameController first and
 * the hand is then filtered by them.
 */
#include "core/cards/PlayerInfo.h"

#include <algorithm>

#include "ai/simple/SimpleAI.h"
#include "core/rules/GameController.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

SimpleAI& PlayerInfo::MySimpleAI() const {
    return *GetNode().Get<SimpleAI>();
}

Handle<Node> PlayerInfo::HandCardsArea() const {
    return BannerStrategy::FindGameModule()->FindWidget("Player{0}HandCard#", playerID)->GetNode();
}

Cards PlayerInfo::HeldCards() const {
    // Works on a copy, so the slots stay as they are and positions in the result need not match
    // slot numbers.
    Cards held(cardsInHand.begin(), cardsInHand.end());
    std::erase_if(held, [](const CardHandle& card) { return !card; });
    return held;
}

SuitCounts PlayerInfo::HeldCounts() const {
    SuitCounts counts{};
    for (const CardHandle& card : cardsInHand) {
        if (card) ++counts[SuitValue(card->cardSuit)];
    }
    return counts;
}

void PlayerInfo::PlayerInfoSmallInit() {
    legalCardSuits = kAllSuitsLegal;
    dropCardThisTurn = nullptr;
    // A bid of 0 also means nil, so only hasBeenCallBid tells whether the seat has bid.
    bidNumber = getCardTrick = 0;
    isBlindNil = hasBeenDropCard = hasBeenCallBid = false;
}

CardsBySuit PlayerInfo::GetCardInfoDic() const {
    CardsBySuit suits;
    for (const CardHandle& card : HeldCards()) suits.Add(card);
    suits.OrderByLength();
    return suits;
}

void PlayerInfo::SetLegalCardSuit(int cardSuitIndex) {
    const GameController& game = GameController::GetInstance();
    if (game.cardsInDropPool.empty()) {
        game.RightCardSuit(*this);
    } else {
        game.RightCardSuit(*this, cardSuitIndex);
    }
    SetLegalCardsList();
}

void PlayerInfo::SetLegalCardsList() {
    legalCards.clear();
    for (const CardHandle& card : cardsInHand) {
        // legalCardSuits is indexed by OrderIndex, unlike the counts above, which use SuitValue.
        if (card && legalCardSuits[OrderIndex(card->cardSuit)]) legalCards.push_back(card);
    }
}

void PlayerInfo::SetTransform() {
    tokenPos = BannerStrategy::FindGameModule()->FindWidget("PlayerCallBid{0}#", playerID)->WorldPosition();
}

}  // namespace spades
