#pragma once

#include <string>

#include "framework/Prelude.h"

namespace spades {

// The experiment in which the rule-based library plays the computer seats.
struct AIStrategy {
    static AIStrategy& Get() { return PerRun<AIStrategy>(); }

    // Gives nobody the library; only ExperimentOverrides does.
    static void Init(bool isNewUser);
    static void InitUserType();
    static bool IsTestCountry();
    static std::string UserGroupString();

    // This experiment reports nothing at present.
    static void LogRewardAdShow() {}
    static void LogFullAdShow() {}
    static void LogRoundEnd() {}
    static void LogBigRoundEnd() {}
    static void LogUserType() {}

    int userType = 0;
    bool isTestUser = false;
    bool isNewAIUser = false;
};

}  // namespace spades
