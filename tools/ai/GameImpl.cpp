/*
 * Sets a table up for a new round and moves played cards out of the hands.
 */
#include "ai/GameImpl.h"

namespace Vantrel::Exp::AI::Example {

void GameImpl::Reset() {
    bids = gains = {};
    playerNoneSuit = {};
    cardsOnHand_.fill({1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    isFirstRound = true;
    isSpadeBroken = false;
}

void GameImpl::RemoveCard(Player player, const CardPtr& card) {
    const Suit suit = card->GetRealCardSuit();
    const int rank = card->GetRealRank();
    playerOutput[player] = card;
    // Compares suit and rank rather than pointers, so the caller may pass a different object for
    // the same card.
    std::erase_if(playerCards[player],
                  [&](const CardPtr& held) { return held->GetRealCardSuit() == suit && held->GetRealRank() == rank; });
    std::erase(cardsOnHand_[suit], rank);
}

}  // namespace Vantrel::Exp::AI::Example
