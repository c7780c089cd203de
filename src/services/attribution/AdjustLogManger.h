#pragma once

#include "core/rules/GameTypes.h"

namespace spades {

// The lifetime counts of rounds in which the user's side made its bid, and the milestones reported on the way.
struct AdjustLogManger {
    static constexpr const char* winCount_Key = "LevelCompleteCount_KEY_en";
    static constexpr const char* soloWinCount_Key = "LevelCompleteCount_KEY_en_Solo";
    static constexpr const char* partWinCount_Key = "LevelCompleteCount_KEY_en_Part";
    static constexpr const char* compWinCount_Key = "LevelCompleteCount_KEY_en_Comp";

    // Once per round, when its tricks are final.
    static void LogWinCount();
    // Raises the mode's count and that of all modes if the bid was made, and tells whether it was.
    static bool TryUpdateWinCount();

    // Of all modes.
    static int WinCount();
    static void SetWinCount(int count);
    static int WinCount(GameMode mode);
    static void SetWinCount(GameMode mode, int count);
};

}  // namespace spades
