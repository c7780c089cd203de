#pragma once

#include "ai/library/PlayerCards.h"

// The bid estimator.
namespace Vantrel::Exp::AI::SpadeUtils {

// As `bigNums`: any card of the suit may count as a winner.
inline constexpr int kWholeSuit = 13;

struct Winners {
    float earn = 0;
    // The cards below the lowest winner; all of them without one.
    float smallCount = 0;
};

struct SuitEstimate {
    float tricks = 0;
    // What the ace and king guarantee, and what a long suit may lose to trumps.
    float min = 0;
    float owe = 0;
};

// 0 is nil. Resets the seat's view.
int CallBetterBid(Player player);
inline int CallBid(Player player) {
    return CallBetterBid(player);
}

bool TryNil(const PlayerCards& cards);
// The hand's tricks when long spades are cashed, and when they are kept for trumping.
int MoreBigCal(const PlayerCards& cards);
int MoreEatCal(const PlayerCards& cards);
// spadeNormalRest is the spade length left for trumping: the spades set it, short side suits use it up.
SuitEstimate BidCallCalculate(const PlayerCards& cards, Suit suit, bool asBig, float& spadeNormalRest);

// The seat's n-th highest card, of its first `bigNums`, is a winner when the suit's n-th highest is the seat's own.
Winners BigNum(std::span<const CardPtr> suitCards, Suit suit, int bigNums);
// The seat holds spades below its winning ones.
bool HasRestSpades(const PlayerCards& cards);

}  // namespace Vantrel::Exp::AI::SpadeUtils
