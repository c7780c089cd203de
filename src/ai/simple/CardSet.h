/*
 * Keeps a set of cards as bits of one 64-bit number, so copying, joining and comparing sets are
 * single operations on integers. BitOf and CardOf translate between cards and bits, and the order
 * of the bits is the visiting order on which iteration, First and Last depend. Selections chain:
 * Where, WithMost and WithLeast each return a new set and leave the old one as it was, and First,
 * Last or AnyAtRandom then takes one card from the result.
 */
#pragma once

#include <bit>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/cards/Card.h"

namespace spades {

// Cards as a plain value. They are visited suit by suit in kSuitOrder, each suit from its lowest card up.
class CardSet {
public:
    struct Iterator {
        std::uint64_t rest;

        // Must not be used on end(), where no bit is left to name a card.
        Card operator*() const { return CardOf(std::countr_zero(rest)); }
        // Clears the lowest set bit: 0b1100 & 0b1011 leaves 0b1000.
        void operator++() { rest &= rest - 1; }
        bool operator==(const Iterator&) const = default;
    };

    CardSet() = default;
    CardSet(std::initializer_list<Card> cards) {
        for (const Card card : cards) Add(card);
    }

    // Adding a card twice leaves the set the same, as does removing one that is not there.
    void Add(Card card) { bits_ |= BitOf(card); }
    void Remove(Card card) { bits_ &= ~BitOf(card); }
    bool Contains(Card card) const { return bits_ & BitOf(card); }
    bool Contains(CardSuit suit) const { return bits_ & BitsOf(suit); }

    CardSet Of(CardSuit suit) const { return CardSet(bits_ & BitsOf(suit)); }
    CardSet Without(CardSuit suit) const { return CardSet(bits_ & ~BitsOf(suit)); }
    CardSet operator|(CardSet other) const { return CardSet(bits_ | other.bits_); }
    CardSet operator&(CardSet other) const { return CardSet(bits_ & other.bits_); }
    bool operator==(const CardSet&) const = default;

    int Count(CardSuit suit) const { return Of(suit).size(); }
    SuitCounts Counts() const;
    // Each suit present gives exactly one highest card, so their number is the number of suits.
    int SuitCount() const { return HighestOfEachSuit().size(); }

    // In visiting order, so within one suit the lowest and the highest card.
    std::optional<Card> First() const;
    std::optional<Card> Last() const;
    std::optional<Card> AnyAtRandom() const;
    CardSet LowestOfEachSuit() const;
    CardSet HighestOfEachSuit() const;

    CardSet Where(auto keep) const {
        CardSet kept;
        for (const Card card : *this) {
            if (keep(card)) kept.Add(card);
        }
        return kept;
    }

    // All cards that share the greatest, or the least, score.
    CardSet WithMost(auto score) const {
        CardSet best;
        // Starting from the least int lets the first card set the mark, whatever its score. Scores
        // of 3, 7, 7, 5 clear the set at 3 and at the first 7, and both sevens remain. An empty
        // set gives an empty one.
        int bestScore = INT_MIN;
        for (const Card card : *this) {
            const int points = score(card);
            if (points > bestScore) {
                best = {};
                bestScore = points;
            }
            if (points == bestScore) best.Add(card);
        }
        return best;
    }
    CardSet WithLeast(auto score) const {
        // The score is negated, so it must not be INT_MIN.
        return WithMost([&](Card card) { return -score(card); });
    }

    Iterator begin() const { return {bits_}; }
    Iterator end() const { return {0}; }
    int size() const { return std::popcount(bits_); }
    bool empty() const { return bits_ == 0; }

private:
    static constexpr int kLowestNumber = 2;
    static constexpr int kSuitLength = 13;
    // The spades have room for the jokers above the ace.
    static constexpr int kJokers = 4;

    explicit CardSet(std::uint64_t bits) : bits_(bits) {}

    // Spades take bits 0 to 16, for the numbers 2 to 18, and each later suit takes 13 bits. The
    // suit at index 1 starts at 4 + 13 = 17, so its 2 is bit 17 and its ace, 14, is bit 29. Spades
    // must stay first in kSuitOrder, or the ranges would overlap.
    static constexpr int FirstBit(CardSuit suit) {
        return suit == CardSuit::Spade ? 0 : kJokers + kSuitLength * OrderIndex(suit);
    }
    static constexpr std::uint64_t BitOf(Card card) {
        // A number outside its suit's range would land on another suit's bits.
        return 1ull << (FirstBit(card.suit) + card.number - kLowestNumber);
    }
    static constexpr std::uint64_t BitsOf(CardSuit suit) {
        return ((1ull << (kSuitLength + (suit == CardSuit::Spade ? kJokers : 0))) - 1) << FirstBit(suit);
    }
    static constexpr Card CardOf(int bit) {
        // Undoes BitOf: bit 30 gives (30 - 4) / 13 = 2, the suit at index 2, whose first bit is
        // 30, so the number is 2. Bits 0 to 16 all give index 0.
        const CardSuit suit = kSuitOrder[bit < kJokers ? 0 : (bit - kJokers) / kSuitLength];
        return {suit, bit - FirstBit(suit) + kLowestNumber};
    }

    std::uint64_t bits_ = 0;
};

// A score for WithMost and WithLeast.
constexpr int NumberOf(Card card) {
    return card.number;
}

}  // namespace spades
