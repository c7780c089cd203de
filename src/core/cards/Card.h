#pragma once

#include <array>
#include <string>

#include "core/rules/GameTypes.h"

namespace spades {

enum class CardSuit { Spade, Heart, Diamond, Club };

inline constexpr int kSuitCount = 4;
inline constexpr int kHandSize = 13;
inline constexpr int kDeckSize = 52;
inline constexpr int kAce = 14;
// Stands for a CardSuit value where there is none.
inline constexpr int kNoSuit = -1;

// Suits are numbered in two ways. The deck, the led suit and the legal-suit flags go by the position in this order; the
// played counts and the may-hold tables go by the CardSuit value.
inline constexpr std::array kSuitOrder{CardSuit::Spade, CardSuit::Heart, CardSuit::Club, CardSuit::Diamond};

constexpr int SuitValue(CardSuit suit) {
    return static_cast<int>(suit);
}

// The order is its own inverse.
constexpr int OrderIndex(CardSuit suit) {
    return SuitValue(kSuitOrder[SuitValue(suit)]);
}

// By CardSuit value.
using SuitCounts = std::array<int, kSuitCount>;
// By position in kSuitOrder.
using LegalSuits = std::array<bool, kSuitCount>;
// By seat and CardSuit value: the seat may still hold a card of the suit.
using MayHoldTable = std::array<std::array<bool, kSuitCount>, kSeatCount>;

inline constexpr LegalSuits kAllSuitsLegal{true, true, true, true};
inline constexpr MayHoldTable kMayHoldAnything{kAllSuitsLegal, kAllSuitsLegal, kAllSuitsLegal, kAllSuitsLegal};

// A card as the rules see it, apart from its object on the table.
struct Card {
    CardSuit suit = CardSuit::Spade;
    // 2 to 14 (the ace); the jokers are the spades 15 to 18.
    int number = 0;

    bool operator==(const Card&) const = default;
};

// The card at a deck index: any jokers, then the suits in kSuitOrder, each from the ace down.
Card CardAt(int deckIndex, GameRule rule = GameRule::Normal);

// "s14", "d2", "Joker1": the name of the card's object and of its face picture.
std::string CardName(Card card);

constexpr SuitCounts SuitTotals(GameRule rule) {
    return rule == GameRule::newYorkCity ? SuitCounts{16, 12, 12, 12} : SuitCounts{13, 13, 13, 13};
}

}  // namespace spades
