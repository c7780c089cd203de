/*
 * Prints one line for a finished game or a finished round, in FlurryManager's dictionary form.
 * Both methods take the coded results from ResultCodes::OfLastRound and add the time, the goal and
 * the user's totals from the singletons, all read at the call. They pass true as the switch, so
 * debugLog has no say.
 */
#include "services/analytics/LogGameDetail.h"

#include "core/cards/PlayerController.h"
#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "framework/timing/TimerManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "services/analytics/FlurryManager.h"
#include "services/analytics/ResultCodes.h"

namespace spades {

using std::to_string;

void LogGameDetail::LogGameResult() {
    const ResultCodes codes = ResultCodes::OfLastRound();
    // User-count is the number of games here and the number of rounds in LogRoundResult;
    // Bags-penalize is a count for each side here and a flag for each side there.
    FlurryManager::FlurryLog(true, "Game-result-" + ReportName(codes.mode),
                             {{"Result", codes.Outcome()},
                              {"Time", TimerManager::Instance()->GetGameTimeStr()},
                              {"Goal", to_string(GameConstThisGame::Goal())},
                              {"User-count", to_string(PlayerAchievement::GetInstance().Current().totalGamesCounts)},
                              {"Round-count", to_string(FinishGameManger::Get().roundId)},
                              {"Bags-penalize", codes.BagPenaltyCounts()}});
}

void LogGameDetail::LogRoundResult() {
    using Pair = FlurryManager::Dictionary::value_type;
    const ResultCodes codes = ResultCodes::OfLastRound();
    // The pairs are made first because their order differs by mode: bags come third in the team
    // modes and last otherwise.
    const Pair bid{"Bid", codes.BidStates("-")};
    const Pair nil{"Nil", codes.NilStates()};
    const Pair time{"Time", TimerManager::Instance()->GetRoundTimeStr()};
    const Pair goal{"Goal", to_string(GameConstThisGame::Goal())};
    const Pair avatar{"Avatar-used", to_string(PlayerController::GetInstance().aiHeadToken[kUserSeat])};
    const Pair rounds{"User-count", to_string(PlayerAchievement::GetInstance().Current().totalRoundsCounts)};
    const Pair bags{"Bags-penalize", codes.BagPenaltyFlags()};
    FlurryManager::FlurryLog(true, "Round-result-" + ReportName(codes.mode),
                             IsTeamMode(codes.mode) ? std::vector{bid, nil, bags, goal, time, avatar, rounds}
                                                    : std::vector{bid, nil, time, goal, avatar, rounds, bags});
}

}  // namespace spades
