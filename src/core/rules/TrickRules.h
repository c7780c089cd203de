#pragma once

#include <span>

#include "core/cards/Card.h"

namespace spades {

// Spades may not be led until they are broken, unless the hand holds nothing else.
LegalSuits LegalSuitsToLead(const SuitCounts& held, bool spadesBroken);
// The led suit while the hand holds it, else anything.
LegalSuits LegalSuitsToFollow(const SuitCounts& held, CardSuit led);

// Every spade beats every other card, and the led suit beats the remaining two; within each class the number decides.
constexpr int CardStrength(Card card, CardSuit led) {
    const int rank = card.suit == CardSuit::Spade ? 1'000'000 : card.suit == led ? 100'000 : 10'000;
    return rank + 100 * card.number;
}

// The position of the best card among those played so far, of which there is at least one.
int WinningPosition(std::span<const Card> trick, CardSuit led);

}  // namespace spades
