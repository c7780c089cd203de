/*
 * Decides whether a deal is tilted towards the user and keeps the losing streak that feeds the
 * decision. The streak lives in per-run state and is mirrored to Prefs, so Init has to load it
 * before the first chance is worked out.
 */
#include "services/ads/AILevelAndLuckyStrategy.h"

#include <algorithm>
#include <span>
#include <utility>

#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "progression/profile/PlayerAchievement.h"

namespace spades {

namespace {

constexpr int kLuckyFirstRounds = 4;
constexpr int kPercentPerLostRound = 5;
// A step is a tenth of the goal.
constexpr int kPercentPerStepBehind = 10;

struct Streak {
    // No real count is -1, so the first SetLosingStreakCount(0) from Init counts as a change and
    // writes the key.
    int count = -1;
};

}  // namespace

void AILevelAndLuckyStrategy::Init() {
    if (Prefs::HasKey(LosingStreakCount_Key)) {
        PerRun<Streak>().count = Prefs::GetInt(LosingStreakCount_Key);
    } else {
        SetLosingStreakCount(0);
    }
}

bool AILevelAndLuckyStrategy::IsDealLuckyCard() {
    if (PlayerAchievement::GetInstance().GetAllRoundCount() < kLuckyFirstRounds) return true;
    const SideTotals& totals = GameController::GetInstance().totals;
    const auto sides = std::span(totals).first(SideCount(GameConstThisGame::Get().gameMode));
    // The user's side is sides[0]. It takes part in the maximum, so the deficit is 0, never
    // negative, when that side leads or ties.
    const int deficit = std::ranges::max(sides, {}, &SideTotal::points).points - sides[0].points;
    return deficit > 0 && Random().Below(100) < LuckyChance(deficit, GetGoalPoint(), LosingStreakCount());
}

int AILevelAndLuckyStrategy::GetGoalPoint() {
    return GameConstThisGame::Goal();
}

int AILevelAndLuckyStrategy::LuckyChance(int deficit, int goal, int losingStreak) {
    const int step = goal / 10;
    // A goal below 10 makes the step 0, which must not divide. With goal 500, deficit 120 and a
    // streak of 2, the step is 50, two whole steps count, and the chance is 2 * 5 + 2 * 10 = 30.
    const int stepsBehind = step == 0 ? 0 : deficit / step;
    return losingStreak * kPercentPerLostRound + stepsBehind * kPercentPerStepBehind;
}

int AILevelAndLuckyStrategy::LosingStreakCount() {
    return PerRun<Streak>().count;
}

void AILevelAndLuckyStrategy::SetLosingStreakCount(int count) {
    if (std::exchange(PerRun<Streak>().count, count) != count) Prefs::SetInt(LosingStreakCount_Key, count);
}

}  // namespace spades
