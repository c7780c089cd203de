/*
 * Implements the CardSet operations that pick single cards or gather one per suit, all of them
 * built on the visiting order.
 */
#include "ai/simple/CardSet.h"

#include "engine/core/Random.h"

namespace spades {

SuitCounts CardSet::Counts() const {
    SuitCounts counts{};
    for (const CardSuit suit : kSuitOrder) counts[SuitValue(suit)] = Count(suit);
    return counts;
}

std::optional<Card> CardSet::First() const {
    if (empty()) return {};
    return *begin();
}

std::optional<Card> CardSet::Last() const {
    if (empty()) return {};
    // The highest set bit is the last card in visiting order. An empty set would give bit -1,
    // hence the test above.
    return CardOf(std::bit_width(bits_) - 1);
}

std::optional<Card> CardSet::AnyAtRandom() const {
    if (empty()) return {};
    Iterator card = begin();
    // Skipping fewer cards than the set holds keeps the iterator on a card.
    for (int skip = engine::Random().Below(size()); skip > 0; --skip) ++card;
    return *card;
}

CardSet CardSet::LowestOfEachSuit() const {
    CardSet lowest;
    for (const CardSuit suit : kSuitOrder) {
        // A suit without cards adds nothing, so the result may hold fewer cards than there are
        // suits.
        if (const auto card = Of(suit).First()) lowest.Add(*card);
    }
    return lowest;
}

CardSet CardSet::HighestOfEachSuit() const {
    CardSet highest;
    for (const CardSuit suit : kSuitOrder) {
        if (const auto card = Of(suit).Last()) highest.Add(*card);
    }
    return highest;
}

}  // namespace spades
