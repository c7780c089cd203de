#pragma once

#include <array>

#include "core/scoring/Scoring.h"

namespace spades {

// The record of one finished round.
struct PointRoundInfo {
    // The round's number within its game, from 0.
    int roundId = 0;
    // By seat. Solo records do not store `blindNil`.
    SeatResults seats{};
    // By side: the round itself, and the totals before it.
    SideResults sides{};
    SideTotals before{};
};

// The two kinds differ in the sides they fill and in how they are stored.
struct SPointRoundInfo : PointRoundInfo {};
struct PCPointRoundInfo : PointRoundInfo {};

}  // namespace spades
