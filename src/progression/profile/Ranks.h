#pragma once

#include <algorithm>
#include <array>

// The arithmetic of the Competition ranks and their stars.
namespace spades {

inline constexpr int kTopRank = 27;
// Below it a loss costs nothing, and nobody falls below it again.
inline constexpr int kFirstRankAtStake = 7;

struct RankTier {
    // The text key of the tier's word, and the name of its badge template.
    const char* key;
    int firstRank;
    int starsPerRank;
};

inline constexpr std::array<RankTier, 6> kRankTiers{
    {{"Rookie", 0, 1}, {"Bronze", 1, 1}, {"Silver", 4, 1}, {"Gold", 7, 3}, {"Platinum", 13, 3}, {"Diamond", 19, 5}}};

// 0 for what is no rank.
constexpr int TierOf(int rank) {
    if (rank < 0 || rank > kTopRank) return 0;
    return static_cast<int>(std::ranges::count_if(kRankTiers, [=](const RankTier& t) { return t.firstRank <= rank; })) -
           1;
}

// The stars that complete a rank.
constexpr int StarsNeeded(int rank) {
    return kRankTiers[TierOf(rank)].starsPerRank;
}

// Only the top rank can be full, as there is none to rise to.
constexpr int MostStars(int rank) {
    return StarsNeeded(rank) - (rank == kTopRank ? 0 : 1);
}

struct RankStanding {
    int rank = 0;
    int stars = 0;

    bool operator==(const RankStanding&) const = default;
};

constexpr RankStanding AfterWin(RankStanding now) {
    if (now.stars < MostStars(now.rank)) return {now.rank, now.stars + 1};
    return now.rank == kTopRank ? now : RankStanding{now.rank + 1, 0};
}

constexpr RankStanding AfterLoss(RankStanding now) {
    if (now.rank < kFirstRankAtStake) return now;
    if (now.stars > 0) return {now.rank, now.stars - 1};
    return now.rank == kFirstRankAtStake ? now : RankStanding{now.rank - 1, MostStars(now.rank - 1)};
}

}  // namespace spades
