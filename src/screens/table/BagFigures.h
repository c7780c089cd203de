#pragma once

namespace spades {

// Where a side stands in the round being played.
struct BagFigures {
    int tricks = 0;
    // A nil counts as 0, so every trick it takes is a bag.
    int bids = 0;
    // Bags from earlier rounds since the last penalty.
    int carried = 0;

    constexpr int Overtricks() const { return tricks > bids ? tricks - bids : 0; }
    constexpr int Bags() const { return carried + Overtricks(); }
    constexpr bool BidMade() const { return bids > 0 && tricks >= bids; }
};

}  // namespace spades
