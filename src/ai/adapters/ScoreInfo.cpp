/*
 * Reads points straight from the game's totals, and works out bags from the last recorded round
 * plus the tricks of the round in progress.
 */
#include "ai/adapters/ScoreInfo.h"

#include <algorithm>

#include "core/cards/PlayerController.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/scoring/RoundInfoList.h"

namespace spades {

int ScoreInfo::TotalScore(rule_ai::Player player) const {
    return GameController::GetInstance().totals[PlayerToIndex(player)].points;
}

int ScoreInfo::TeamTotalScore(int team) const {
    return GameController::GetInstance().totals[team == 0 ? 0 : 1].points;
}

int ScoreInfo::TotalBags(rule_ai::Player player) const {
    const GameMode mode = GameConstThisGame::Get().gameMode;
    const int side = SideOf(PlayerToIndex(player), mode);

    int overtricks = 0;
    // With two sides, side 1 adds up seats 1 and 3; with four, the loop ends after one seat.
    for (int seat = side; seat < kSeatCount; seat += SideCount(mode)) {
        overtricks += PlayerController::Seat(seat).getCardTrick - PlayerController::Seat(seat).bidNumber;
    }
    const PointRoundInfo* last = RoundInfoList::GetInstance().Latest();
    const int carried = last ? last->before[side].bags + last->sides[side].bags : 0;
    // A side short of its bid adds nothing: 3 tricks on a bid of 5 count as 0, not as -2.
    return carried % kBagsPerPenalty + std::max(0, overtricks);
}

}  // namespace spades
