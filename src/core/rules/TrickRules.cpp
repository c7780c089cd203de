/*
 * Works out which suits a hand may play and which card is winning. Held counts are indexed by
 * SuitValue but legal flags by OrderIndex, so the two indices must not be mixed.
 */
#include "core/rules/TrickRules.h"

#include <algorithm>
#include <numeric>

namespace spades {

LegalSuits LegalSuitsToLead(const SuitCounts& held, bool spadesBroken) {
    // An empty hand passes too, as 0 equals 0.
    const bool onlySpades = std::accumulate(held.begin(), held.end(), 0) == held[SuitValue(CardSuit::Spade)];
    LegalSuits legal = kAllSuitsLegal;
    legal[OrderIndex(CardSuit::Spade)] = spadesBroken || onlySpades;
    return legal;
}

LegalSuits LegalSuitsToFollow(const SuitCounts& held, CardSuit led) {
    if (held[SuitValue(led)] == 0) return kAllSuitsLegal;
    LegalSuits legal{};
    legal[OrderIndex(led)] = true;
    return legal;
}

int WinningPosition(std::span<const Card> trick, CardSuit led) {
    // The first of equally strong cards wins.
    const auto best = std::ranges::max_element(trick, {}, [led](Card card) { return CardStrength(card, led); });
    return static_cast<int>(best - trick.begin());
}

}  // namespace spades
