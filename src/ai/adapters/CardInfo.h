/*
 * Translates seats, suits and ranks between the game's numbering and the AI library's. The two
 * seat functions undo each other for seats 0 to 3, and CardInfo turns a game card into one that
 * the library can hold.
 */
#pragma once

#include "ai/library/ICard.h"
#include "core/cards/Card.h"

// How the game's seats and cards are called in the rule-based AI library.
namespace spades {

namespace rule_ai = Vantrel::Exp::AI;

constexpr rule_ai::Player IndexToPlayer(int index) {
    if (index < 0 || index >= kSeatCount) return rule_ai::Player::Opponent3;
    return rule_ai::DealerExtensions::After(rule_ai::Player::Player, index);
}

constexpr int PlayerToIndex(rule_ai::Player player) {
    // Player has the value 3 and wraps to seat 0, while Opponent1 gives (0 + 1) % 4 = 1.
    return (static_cast<int>(player) + 1) % kSeatCount;
}

constexpr rule_ai::Suit ToLibrarySuit(CardSuit suit) {
    using enum rule_ai::Suit;
    return std::array{SPADES, HEARTS, DIAMONDS, CLUBS}[SuitValue(suit)];
}

constexpr CardSuit ToCardSuit(rule_ai::Suit suit) {
    using enum CardSuit;
    // Listed in the order of the library's Suit enumeration, so the two must change together.
    return std::array{Heart, Club, Diamond, Spade}[static_cast<int>(suit)];
}

constexpr int ToRank(int number) {
    return number == kAce ? rule_ai::kAceRank : number;
}

inline Card ToCard(const rule_ai::ICard& card) {
    return {ToCardSuit(card.GetRealCardSuit()), rule_ai::AceHigh(card.GetRealRank())};
}

class CardInfo : public rule_ai::BaseCard {
public:
    explicit CardInfo(Card card) : BaseCard(ToLibrarySuit(card.suit), ToRank(card.number)) {}
};

}  // namespace spades
