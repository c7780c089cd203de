#pragma once

#include <string>

#include "framework/Prelude.h"

namespace spades {

class GameModule;

// The experiment with a banner that is always visible, on a table screen of its own.
struct BannerStrategy {
    static constexpr const char* BannerStrategy_Key = "Key_BannerStrategy";
    static BannerStrategy& Get() { return PerRun<BannerStrategy>(); }

    // The start-up routine in use: everybody without a group joins the applied one.
    static void Init_v12301(bool isNewUser);
    static void Init(bool isNewUser);
    static bool IsTestCountry();
    static std::string UserGroupString();
    // Takes effect at the next start.
    static void SetUserType(int type);

    // The table screen's name before it is decorated for the screen set.
    static std::string GameModuleName();
    static void LoadGameModule();
    // Empty until the table screen exists.
    static Handle<GameModule> FindGameModule();
    static void ShowBannerOnDialog(bool show);

    static void LogRoundEnd();
    static void LogBigRoundEnd();
    static void LogInterShow();
    static void LogUserType();
    static void LogRewardAdShow();

    int userType = 0;
    bool isTestUser = false;
    bool isNewBannerUser = false;
    bool isOldUserOnTest = false;
    bool isApplyUser = false;
};

}  // namespace spades
