#pragma once

#include "core/scoring/Scoring.h"

namespace engine {
class JsonRecord;
}

namespace spades {

// The record of one finished round.
struct PointRoundInfo {
    // The round's number within its game, from 0.
    int roundId = 0;
    // By seat.
    SeatResults seats{};
    // By side: the round itself, and the totals before it.
    SideResults sides{};
    SideTotals before{};

    // False when a figure is out of range.
    bool IsPossible() const;

protected:
    void DescribeSides(engine::JsonRecord& r, GameMode mode);
};

// Solo. Its seats' `blindNil` is not stored.
struct SPointRoundInfo : PointRoundInfo {
    void Describe(engine::JsonRecord& r);
};

// Partner and Competition.
struct PCPointRoundInfo : PointRoundInfo {
    void Describe(engine::JsonRecord& r);
};

}  // namespace spades
