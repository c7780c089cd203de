#pragma once

#include <string>

#include "framework/Prelude.h"

namespace spades {

// The experiment in which undo uses are limited and refilled by a video.
struct UndoStrategy {
    static constexpr const char* UndoStrategy_Key = "Key_UndoStrategy";
    static UndoStrategy& Get() { return PerRun<UndoStrategy>(); }

    // The start-up routine in use: new users refill by video, users without a group keep the plain undo.
    static void Init_v120705(bool isNewUser);
    static void Init(bool isNewUser);
    static bool IsTestCountry();
    static std::string UserGroupString();

    // This experiment reports nothing at present.
    static void LogUndoUse() {}
    static void LogUndoADPlay() {}
    static void LogGameEnd() {}
    static void LogRoundEnd() {}
    static void LogUserType() {}

    int userType = 0;
    bool isTestUser = false;
    bool isUnodoADUser = false;
};

}  // namespace spades
