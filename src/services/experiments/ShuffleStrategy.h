#pragma once

#include <string>

#include "framework/Prelude.h"

namespace spades {

// The experiment that offers a new deal for a video.
struct ShuffleStrategy {
    static constexpr const char* ShuffleStrategy_Key = "Key_ShuffleStrategy";
    static constexpr const char* ShuffleStrategy_Date_Start_Key = "Key_ShuffleStrategy_Date_Start";
    static constexpr const char* ShuffleStrategy_Date_Key = "Key_ShuffleStrategy_Date";
    static ShuffleStrategy& Get() { return PerRun<ShuffleStrategy>(); }

    static void Init(bool isNewUser);
    static bool IsTestCountry();
    static std::string UserGroupString();

    static void LogUserType();
    // Reports the days since the user joined, once a day at most.
    static void Retained_Experiment();
    static void LogRoundEnd();
    static void LogGameEnd();
    static void LogADPlay(bool isShuffle);

    int userType = 0;
    bool isTestUser = false;
    bool isShuffleADUser = false;
};

}  // namespace spades
