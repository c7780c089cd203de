/*
 * Takes a snapshot of a scored round and turns it into short texts for the reports. OfLastRound
 * copies the seats, sides and totals from the game's singletons, and the code methods work on that
 * copy alone, so the codes of one object belong to the same moment.
 */
#include "services/analytics/ResultCodes.h"

#include <algorithm>

#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/scoring/FinishGameManger.h"

namespace spades {
namespace {

// `under`, or one of the two characters after it.
char BidState(int tricks, int bid, char under) {
    // The clamp keeps the result within three characters: counted from '0' with a bid of 4, 3
    // tricks give '0', 4 give '1' and 7 give '2'.
    return static_cast<char>(under + 1 + std::clamp(tricks - bid, -1, 1));
}

}  // namespace

ResultCodes ResultCodes::OfLastRound() {
    const GameController& game = GameController::GetInstance();
    ResultCodes codes{.mode = GameConstThisGame::Get().gameMode,
                      .round = FinishGameManger::Get().sides,
                      .totals = game.totals,
                      .playerWin = game.playerWin};
    for (int seat = 0; seat < kSeatCount; ++seat) codes.seats[seat] = FinishGameManger::ResultOf(seat);
    return codes;
}

std::string ResultCodes::BidStates(std::string_view separator) const {
    std::string code;
    // Partners sit two seats apart. Bids of 3, 4, 4, 2 with 4, 3, 4, 2 tricks give "CA-2011" for
    // the separator "-": 8 tricks against 7, 5 against 6, then the seats.
    if (IsTeamMode(mode)) {
        for (const int seat : {0, 1}) {
            const SeatResult &one = seats[seat], &partner = seats[seat + 2];
            code += BidState(one.tricks + partner.tricks, one.bid + partner.bid, 'A');
        }
        code += separator;
    }
    for (const SeatResult& seat : seats) code += BidState(seat.tricks, seat.bid, '0');
    return code;
}

std::string ResultCodes::NilStates() const {
    std::string code;
    for (const SeatResult& seat : seats) code += seat.MadeNil() ? '1' : seat.BrokeNil() ? '2' : '0';
    return code;
}

std::string ResultCodes::BagPenaltyFlags() const {
    std::string code;
    for (int side = 0; side < SideCount(mode); ++side) {
        // The totals include this round, so its bags are taken off to get the count before it: 12
        // in all with 3 new means 9 before, and passing ten gives '1'.
        code += BagPenalties(totals[side].bags - round[side].bags, round[side].bags) > 0 ? '1' : '0';
    }
    return code;
}

std::string ResultCodes::BagPenaltyCounts() const {
    std::string code;
    // The bags run on over the game, so the whole tens are the penalties: 23 bags give 2.
    for (int side = 0; side < SideCount(mode); ++side) code += std::to_string(totals[side].bags / kBagsPerPenalty);
    return code;
}

std::string ResultCodes::Outcome() const {
    if (IsTeamMode(mode)) return playerWin ? "win" : "lose";
    // The strict comparison lets equal points share a place: 200 against 250, 200 and 100 is place
    // 2.
    const auto isAhead = [this](const SideTotal& side) { return side.points > totals[0].points; };
    return std::to_string(1 + std::ranges::count_if(totals, isAhead));
}

std::string ReportName(GameMode mode) {
    switch (mode) {
        case GameMode::Solo: return "solo";
        case GameMode::Part: return "partner";
        case GameMode::Comp: return "competition";
    }
    return "";
}

}  // namespace spades
