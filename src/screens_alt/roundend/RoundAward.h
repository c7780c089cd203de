#pragma once

#include <array>
#include <vector>

#include "core/scoring/Scoring.h"

namespace spades {

enum class AwardItem { Complete, ExactBid, BidWithBags, Streak, Nil, BlindNil, Ace, BigBid };
inline constexpr int kAwardItemCount = 8;

// What the award depends on besides the bids and tricks.
struct AwardFacts {
    // Made bids in a row before this round.
    int streak = 0;
    bool capturedAce = false;
    bool gameEnd = false;
};

// The experience that a round earns in the alternative screen set.
struct RoundAward {
    // In the order they are shown.
    std::vector<AwardItem> items;
    int exp = 0;
    // Made bids in a row, with this round.
    int streak = 0;
};

constexpr int ExpOf(AwardItem item, bool gameEnd) {
    return std::array{gameEnd ? 15 : 10, 10, 5, 5, 5, 10, 10, 10}[static_cast<int>(item)];
}

RoundAward AwardRound(const SeatResults& seats, GameMode mode, AwardFacts facts);

}  // namespace spades
