#pragma once

#include <array>
#include <span>

#include "core/rules/GameTypes.h"

// The arithmetic of a round and of a game.
namespace spades {

inline constexpr int kPointsPerTrick = 10;
inline constexpr int kBagsPerPenalty = 10;

struct SeatResult {
    int bid = 0;
    int tricks = 0;
    // Only where the rules allow a blind nil.
    bool blindNil = false;

    constexpr bool MadeNil() const { return bid == 0 && tricks == 0; }
    constexpr bool BrokeNil() const { return bid == 0 && tricks > 0; }
    constexpr bool MadeContract() const { return bid == 0 ? tricks == 0 : tricks >= bid; }
};

// What a side did in one round.
struct SideResult {
    int bags = 0;
    // The nil counter: +1 for each broken nil, -1 for each made one, twice that when blind.
    int bonus = 0;
    // For the contract alone; below 0 exactly when it failed.
    int points = 0;

    bool operator==(const SideResult&) const = default;
};

// Where a side stands in the game.
struct SideTotal {
    int bags = 0;
    int points = 0;

    bool operator==(const SideTotal&) const = default;
};

using SeatResults = std::array<SeatResult, kSeatCount>;
// The team modes leave the last two entries at zero.
using SideResults = std::array<SideResult, kSeatCount>;
using SideTotals = std::array<SideTotal, kSeatCount>;

struct ScoreRules {
    int nilBonus = 0;
    // Negative, or 0 with the rule off.
    int bagPenaltyPoint = 0;
    int goal = 0;
    int floor = 0;
};

// A side's score for a round, as the score board breaks it down.
struct PointInfo {
    int teamPoint = 0;
    int nilPoint = 0;
    int bagPoint = 0;
    int thisRoundPoint = 0;
};

struct GameOutcome {
    bool gameEnd = false;
    bool playerWin = false;

    bool operator==(const GameOutcome&) const = default;
};

// Bags are never taken off after a penalty: only passing a multiple of ten costs.
constexpr int BagPenalties(int carried, int gained) {
    return (carried + gained) / kBagsPerPenalty - carried / kBagsPerPenalty;
}

constexpr int ContractPoints(int bid, int tricks) {
    return tricks < bid ? -kPointsPerTrick * bid : kPointsPerTrick * bid + tricks - bid;
}

// What the seat's nil is worth, in nil bonuses.
constexpr int NilStake(const SeatResult& seat) {
    return seat.blindNil ? 2 : 1;
}

SideResults ScoreSides(const SeatResults& seats, GameMode mode);
PointInfo RoundPoints(const SideResult& round, int carriedBags, const ScoreRules& rules);
SideTotal AddRound(const SideTotal& before, const SideResult& round, const ScoreRules& rules);

// Takes one score per side. The game ends once a side is at the goal or the floor and a single side leads.
GameOutcome JudgeGame(std::span<const int> scores, const ScoreRules& rules);

}  // namespace spades
