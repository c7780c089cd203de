#pragma once

#include <string>

#include "framework/Prelude.h"

namespace spades {

// The experiment with the alternative screen set.
struct GameThemeStrategy {
    static constexpr const char* GameThemeUserType_Key = "GameThemeUserType_Spades";
    static GameThemeStrategy& Get() { return PerRun<GameThemeStrategy>(); }

    // The start-up routine in use. It gives nobody the alternative set; only ExperimentOverrides does.
    static void Init_V11300(bool isNewUser);
    static void Init(bool isNewUser);
    static bool IsTestCountry();
    static std::string UserGroupString();
    static std::string OriUserGroupString();
    static void SetThemeType(int theme);

    // The name of a screen in the selected set.
    static std::string GetModuleStr(const std::string& moduleName);

    // This experiment reports nothing at present.
    static void LogBannerAdShow() {}
    static void LogRewardAdShow() {}
    static void LogThemeOpen() {}
    static void LogFullAdShow() {}
    static void LogRoundEnd() {}
    static void LogBigRoundEnd() {}
    static void LogUserType() {}

    int userType = 0;
    bool isNewThemeUser = false;
    bool isOriUser = false;
    bool isTestGameThemeUser = false;
};

}  // namespace spades
