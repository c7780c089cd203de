/*
 * Grades a round or game for the user's side and gives the experience each grade is worth.
 */
#pragma once

#include <array>

#include "core/scoring/Scoring.h"

namespace spades {

enum class RoundEndType { RoundComplete, GoodRound, ExcellentRound, GameEnd, GameWon };

constexpr int ExpOf(RoundEndType grade) {
    // The values stand in the order of RoundEndType, so a new grade needs its value at the same
    // position.
    return std::array{15, 20, 30, 60, 100}[static_cast<int>(grade)];
}

// The bid and tricks of the user's side: in the team modes those of both partners added.
constexpr SeatResult UserSideResult(const SeatResults& seats, GameMode mode) {
    const SeatResult& user = seats[kUserSeat];
    const SeatResult partner = IsTeamMode(mode) ? seats[kPartnerSeat] : SeatResult{};
    return {user.bid + partner.bid, user.tricks + partner.tricks};
}

constexpr RoundEndType GradeRound(const SeatResults& seats, GameMode mode, GameOutcome outcome) {
    if (outcome.gameEnd) return outcome.playerWin ? RoundEndType::GameWon : RoundEndType::GameEnd;
    const SeatResult side = UserSideResult(seats, mode);
    // The user's own broken nil gives the lowest grade even if the side made its contract.
    if (!side.MadeContract() || seats[kUserSeat].BrokeNil()) return RoundEndType::RoundComplete;
    // With a contract of 7 made, 7 tricks are excellent and 8 are good.
    return side.tricks == side.bid ? RoundEndType::ExcellentRound : RoundEndType::GoodRound;
}

}  // namespace spades
