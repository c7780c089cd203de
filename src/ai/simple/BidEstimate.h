#pragma once

#include <utility>

#include "ai/simple/CardSet.h"

namespace spades {

// What a hand of thirteen cards is worth, from its honours (the four highest cards of each suit) and its suit lengths.
class BidEstimate {
public:
    explicit BidEstimate(CardSet hand, GameRule rule = GameRule::Normal) : hand_(hand), rule_(rule) {}

    // The estimate rounded, halves to the even neighbour; 0 is nil.
    int Bid() const;
    // A bid of nothing becomes 1 unless the hand is fit for nil.
    int CheckNil(int bidNum) const;

    // The tricks that the hand is expected to take, 0 to 13.
    float SeniorBidNumber() const;
    float SpadeBidNumber(int smallSCounts) const;
    // The tricks of the three side suits, and how many of those come from trumping suits without honours.
    std::pair<float, float> OtherSuitBidNum() const;
    float OtherSuitFirstBidNum() const { return OtherSuitBidNum().first; }

private:
    unsigned Honours(CardSuit suit) const;
    int CountBelow(CardSuit suit, int number) const;
    bool CanCallNil() const;
    bool HasAnyACard() const;

    CardSet hand_;
    GameRule rule_;
};

}  // namespace spades
