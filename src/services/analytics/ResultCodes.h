#pragma once

#include <string>
#include <string_view>

#include "core/scoring/Scoring.h"

namespace spades {

// The round that has just been scored, in the short codes of the reports.
struct ResultCodes {
    // While the score board is open.
    static ResultCodes OfLastRound();

    // A digit a seat: 0 under the bid, 1 exact, 2 over. In the team modes a letter a team (A, B, C) and the separator
    // come first.
    std::string BidStates(std::string_view separator) const;
    // A digit a seat: 0 no nil, 1 made, 2 broken.
    std::string NilStates() const;
    // A digit a side: 1 when its bags passed a multiple of ten in this round.
    std::string BagPenaltyFlags() const;
    // Each side's penalties over the game.
    std::string BagPenaltyCounts() const;
    // The user's place in Solo, else "win" or "lose".
    std::string Outcome() const;

    GameMode mode = GameMode::Part;
    SeatResults seats{};
    SideResults round{};
    // With this round.
    SideTotals totals{};
    bool playerWin = false;
};

// "solo", "partner" or "competition".
std::string ReportName(GameMode mode);

}  // namespace spades
