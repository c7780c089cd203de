#pragma once

#include <climits>

#include "ai/library/PlayerCards.h"

// The narrowings and counts that several nodes share.
namespace Vantrel::Exp::AI::BehaviorCommon {

// Collects the suits that share the least weight.
struct LeastSuits {
    BySuit<bool> kept{};
    int least = INT_MAX;

    void Weigh(Suit suit, int weight) {
        if (weight < least) *this = {.least = weight};
        if (weight == least) kept[suit] = true;
    }
};

// Judged on what is available in the view, not on the whole hand.
void SelectLegalSuit(PlayerCards& cards, Player player);
// In every suit with available cards, keeps those that beat the card now winning the trick, if there is one.
void SelectBiggerThanTrick(PlayerCards& cards, int biggerNum);
// The top spade, or else the highest side cards.
void MaxRankCard(PlayerCards& cards);
// The lowest side cards, or else the bottom spade.
void MinRankCard(PlayerCards& cards);

// The suit's highest rank in any hand or, withOnBoard, in the trick. kNoRank once no hand holds the suit.
int FirstClassRank(Suit suit, bool withOnBoard);

// How many of the held spades are, one after the other, the highest in the hands and the trick.
int KingClassCardNums(const PlayerCards& cards);
int TeamKingClassCardNums(const PlayerCards& pc1, const PlayerCards& pc2);
// The ranks of that run, ascending, when the trick is not counted.
std::vector<int> GetTeamKingClass(const PlayerCards& pc1, const PlayerCards& pc2);

// Orders of ranks, ace high.
constexpr bool FromBigToSmallRightRankSort(int rank1, int rank2) {
    return AceHigh(rank1) > AceHigh(rank2);
}
constexpr bool FromSmallToBigRightRankSort(int rank1, int rank2) {
    return AceHigh(rank1) < AceHigh(rank2);
}
constexpr bool RankLessThanSelf(int self, int other) {
    return other == kNoRank || AceHigh(other) < AceHigh(self);
}
constexpr bool RankGreatThanSelf(int self, int other) {
    return AceHigh(other) > AceHigh(self);
}

}  // namespace Vantrel::Exp::AI::BehaviorCommon
