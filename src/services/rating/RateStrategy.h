#pragma once

#include <cstdint>
#include <string>

#include "engine/core/PerRun.h"
#include "framework/Prelude.h"

namespace spades {

// Decides after which won games the user is asked for a rating.
struct RateStrategy {
    static constexpr const char* ShowRateDialogCount_Key = "ShowRateDialogCount_Key";
    static constexpr const char* NextShowRateDialogCount_Key = "NextShowRateDialogCount_Key";
    static constexpr const char* LastShowRateDialogTime_Key = "LastShowRateDialogTime_Key";
    static constexpr const char* HasRateApp_Key = "HasRateApp_Key";
    static RateStrategy& Get() { return PerRun<RateStrategy>(); }

    // When the score board has appeared.
    static void TryShowRateDialog(bool gameEnd);
    // After a won game, which it counts towards the streak.
    static bool ShouldShowRateDialog(int gameCount, int showCount);

    static int GetShowRateCount();
    static void SetShowRateCount(int count);
    static int GetNextShowRateGame();
    static void SetNextShowRateGame(int gameCount);
    // In ticks of 100 ns since the start of year 1; the present when nothing readable is stored.
    static std::int64_t GetLastShowTime();
    static void SetLastShowTime(std::int64_t ticks);
    static std::int64_t NowInTicks();
    static bool GetHasRated();
    static void SetHasRated();

    // Games won in a row since the last showing, in this run.
    int rateWinStreak = 0;
};

}  // namespace spades
