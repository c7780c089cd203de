/*
 * Turns bids and tricks into side results, those into points under the rules, and side scores into
 * the outcome of the game. The functions keep no state: carried bags and rules come in as
 * arguments.
 */
#include "core/scoring/Scoring.h"

#include <algorithm>

namespace spades {

SideResults ScoreSides(const SeatResults& seats, GameMode mode) {
    SideResults sides{};
    for (int side = 0; side < SideCount(mode); ++side) {
        int bid = 0;
        int tricks = 0;
        // With two sides, side 0 adds up seats 0 and 2; with four, each seat is its own side.
        for (int index = side; index < kSeatCount; index += SideCount(mode)) {
            const SeatResult& seat = seats[index];
            bid += seat.bid;
            tricks += seat.tricks;
            if (seat.BrokeNil()) sides[side].bonus += NilStake(seat);
            if (seat.MadeNil()) sides[side].bonus -= NilStake(seat);
        }
        sides[side].bags = std::max(tricks - bid, 0);
        sides[side].points = ContractPoints(bid, tricks);
    }
    return sides;
}

PointInfo RoundPoints(const SideResult& round, int carriedBags, const ScoreRules& rules) {
    // The counter falls for a made nil, hence the minus: -2 at a bonus of 100 gives +200.
    const int nilPoint = -round.bonus * rules.nilBonus;
    const int bagPoint = rules.bagPenaltyPoint * BagPenalties(carriedBags, round.bags);
    return {round.points, nilPoint, bagPoint, round.points + nilPoint + bagPoint};
}

SideTotal AddRound(const SideTotal& before, const SideResult& round, const ScoreRules& rules) {
    return {before.bags + round.bags, before.points + RoundPoints(round, before.bags, rules).thisRoundPoint};
}

GameOutcome JudgeGame(std::span<const int> scores, const ScoreRules& rules) {
    const auto [lowest, highest] = std::ranges::minmax(scores);
    const bool atLimit = highest >= rules.goal || lowest <= rules.floor;
    // A tie for the lead plays on: 510 to 510 with a goal of 500 ends nothing.
    if (!atLimit || std::ranges::count(scores, highest) > 1) return {};
    return {.gameEnd = true, .playerWin = scores.front() == highest};
}

}  // namespace spades
