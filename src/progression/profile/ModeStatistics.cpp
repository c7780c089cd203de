/*
 * Adds finished rounds and games to one mode's figures. Each must be passed in once, as nothing
 * here recognises a repeat.
 */
#include "progression/profile/ModeStatistics.h"

#include <algorithm>

#include "progression/profile/RoundGrade.h"

namespace spades {

void ModeStatistics::CountRound(const SeatResults& seats, GameMode mode) {
    // A nil is kept out of the bids met, as it has counts of its own.
    const auto metExactly = [](const SeatResult& result) { return result.bid > 0 && result.tricks == result.bid; };
    const SeatResult& user = seats[kUserSeat];
    ++totalRoundsCounts;
    if (user.bid == 0) ++totalNilCounts;
    if (user.MadeNil()) ++nilAchieveCounts;
    if (metExactly(user)) ++bidsMeets;
    if (metExactly(user) && user.bid == kTricksPerRound) ++shurouts;
    if (IsTeamMode(mode) && metExactly(UserSideResult(seats, mode))) ++teamBidsMeets;
}

void ModeStatistics::CountGame(bool won) {
    constexpr std::size_t kGamesRemembered = 5;
    UpdateWinStreak(won);
    ++totalGamesCounts;
    if (won) ++winGamesCounts;
    // The oldest letter goes before the new one is added: a win turns "WLWWL" into "LWWLW".
    if (lastFiveGames.size() >= kGamesRemembered) lastFiveGames.erase(0, 1);
    lastFiveGames += won ? kWon : kLost;
}

void ModeStatistics::UpdateWinStreak(bool won) {
    curWinStreak = won ? curWinStreak + 1 : 0;
    // Runs after the line above, so that a record includes the present win.
    longestWinStreak = std::max(longestWinStreak, curWinStreak);
}

}  // namespace spades
