/*
 * Counts won games towards a rating prompt and opens the prompt when its limits allow. A loss only
 * clears the streak. A win goes through the check, and a showing writes the new count, the next
 * game and the time to Prefs before the dialog is loaded. Those values are kept in Prefs, while
 * the streak lives in the per-run object.
 */
#include "services/rating/RateStrategy.h"

#include "core/rules/GameController.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "framework/ui/UIManager.h"
#include "progression/profile/PlayerAchievement.h"

namespace spades {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr int kFirstGame = 2;
constexpr int kMostShowings = 6;
// A showing at game 10 makes a win at game 16 enough, even without a streak.
constexpr int kGamesBetweenShowings = 6;
constexpr int kWinStreak = 2;
// Holds from the third showing on.
constexpr Ticks kPause = std::chrono::hours(1);

}  // namespace

void RateStrategy::TryShowRateDialog(bool gameEnd) {
    if (!gameEnd) return;
    if (!GameController::GetInstance().playerWin) {
        Get().rateWinStreak = 0;
        return;
    }
    const int gameCount = PlayerAchievement::GetInstance().GetAllGameCount();
    const int showCount = GetShowRateCount();
    if (!ShouldShowRateDialog(gameCount, showCount)) return;
    SetShowRateCount(showCount + 1);
    SetNextShowRateGame(gameCount + kGamesBetweenShowings);
    SetLastShowTime(NowInTicks());
    Get().rateWinStreak = 0;
    UIManager::GetInstance().LoadModule("RateDialog", CanvasType::UICanvas);
}

bool RateStrategy::ShouldShowRateDialog(int gameCount, int showCount) {
    if (gameCount < kFirstGame || showCount >= kMostShowings || GetHasRated()) return false;
    if (showCount == 0) return true;
    // During the pause a win returns here and is not added to the streak. The second showing skips
    // the pause, as the count is still 1 then.
    if (showCount >= 2 && NowInTicks() - kPause.count() <= GetLastShowTime()) return false;
    // Counting happens inside the check, so it may be asked once per won game: a second call would
    // turn one win into a streak of two.
    return ++Get().rateWinStreak >= kWinStreak || gameCount >= GetNextShowRateGame();
}

int RateStrategy::GetShowRateCount() {
    return Prefs::GetInt(ShowRateDialogCount_Key);
}

void RateStrategy::SetShowRateCount(int count) {
    Prefs::SetInt(ShowRateDialogCount_Key, count);
}

int RateStrategy::GetNextShowRateGame() {
    return Prefs::GetInt(NextShowRateDialogCount_Key);
}

void RateStrategy::SetNextShowRateGame(int gameCount) {
    Prefs::SetInt(NextShowRateDialogCount_Key, gameCount);
}

std::int64_t RateStrategy::GetLastShowTime() {
    return ParseLong(Prefs::GetString(LastShowRateDialogTime_Key)).value_or(NowInTicks());
}

void RateStrategy::SetLastShowTime(std::int64_t ticks) {
    Prefs::SetString(LastShowRateDialogTime_Key, std::to_string(ticks));
}

std::int64_t RateStrategy::NowInTicks() {
    return Ticks(Time::Now() - MakeDate(1, 1, 1)).count();
}

bool RateStrategy::GetHasRated() {
    // The key's presence decides, not the value stored under it.
    return Prefs::HasKey(HasRateApp_Key);
}

void RateStrategy::SetHasRated() {
    Prefs::SetInt(HasRateApp_Key, 1);
}

}  // namespace spades
