/*
 * Maps deck indexes to cards, and cards to names.
 */
#include "core/cards/Card.h"

#include "engine/core/Strings.h"

namespace spades {

Card CardAt(int deckIndex, GameRule rule) {
    // The four jokers take the place of the four twos.
    const int jokers = rule == GameRule::newYorkCity ? 4 : 0;
    // Index 0 gives 14 + 4 - 0 = 18, the highest joker, and index 3 gives 15.
    if (deckIndex < jokers) return {CardSuit::Spade, kAce + jokers - deckIndex};

    // With jokers a suit has (52 - 4) / 4 = 12 cards, ace down to three, so index 16 is the ace of
    // hearts.
    const int suitLength = (kDeckSize - jokers) / kSuitCount;
    const int position = deckIndex - jokers;
    return {kSuitOrder.at(position / suitLength), kAce - position % suitLength};
}

std::string CardName(Card card) {
    if (card.number > kAce) return engine::Format("Joker{0}", card.number - kAce);
    // The letters stand in the order of the CardSuit values, not in that of kSuitOrder.
    return engine::Format("{0}{1}", "shdc"[SuitValue(card.suit)], card.number);
}

}  // namespace spades
