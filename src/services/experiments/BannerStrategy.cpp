/*
 * Gives each user a banner group, keeps it in Prefs and derives from it the flags that the other
 * methods read. An Init routine has to run first, since the flags start out false. They choose the
 * table screen, gate the banner on dialogs and decide which reports go out through
 * experiment::Requests.
 */
#include "services/experiments/BannerStrategy.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "framework/ui/UIManager.h"
#include "screens/table/GameModule.h"
#include "services/experiments/Experiment.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {
namespace {

// These numbers are stored and compared by range, so neither values nor order may change. kLeftOut
// differs from 0 because 0 means no group yet and would be assigned again at the next start.
enum Group { kLeftOut = -1, kNone, kA, kB, kOldA, kOldB, kApplied };

int InitUserType() {
    // The end date is excluded, so 3 July 2025 is the last day to join.
    const bool joins = BannerStrategy::IsTestCountry() && experiment::IsTodayBefore(MakeDate(2025, 7, 4));
    return joins ? experiment::Draw(kA, kB) : kNone;
}

int InitOldUserType() {
    const bool joins = BannerStrategy::IsTestCountry() && experiment::IsTodayBefore(MakeDate(2025, 7, 12));
    return joins ? experiment::Draw(kOldA, kOldB) : kLeftOut;
}

void LogGroup() {
    LogError("[FirebaseLog] BannerStrategy: {0}", BannerStrategy::UserGroupString());
}

void ReportForOldUser(std::string_view what, bool delayed) {
    const BannerStrategy& self = BannerStrategy::Get();
    // Lets only kOldA and kOldB through. For kOldB, "round" becomes "exp_banner2_round_B".
    if (!self.isTestUser || !self.isOldUserOnTest) return;
    const std::string name = Format("exp_banner2_{0}_{1}", what, self.isNewBannerUser ? "B" : "A");
    experiment::Requests::Get().report({.name = name, .delayed = delayed});
}

}  // namespace

void BannerStrategy::Init_v12301(bool isNewUser) {
    BannerStrategy& self = Get();
    // userType is set before LogGroup, which reads it back through Get().
    const int group = self.userType = experiment::KeepOrAssign(BannerStrategy_Key, isNewUser, kApplied, kApplied);
    LogGroup();
    self.isTestUser = group >= kA && group <= kOldB;
    self.isNewBannerUser = group == kB || group == kOldB || group == kApplied;
    self.isOldUserOnTest = group == kOldA || group == kOldB;
    self.isApplyUser = group == kApplied;
}

void BannerStrategy::Init(bool isNewUser) {
    BannerStrategy& self = Get();
    self.userType = Prefs::GetInt(BannerStrategy_Key);
    // A new user who is turned down is stored as kNone, and so goes through the old users' draw at
    // the next start. That draw yields no 0, so it happens once.
    if (isNewUser || self.userType == kNone) {
        self.userType = isNewUser ? InitUserType() : InitOldUserType();
        Prefs::SetInt(BannerStrategy_Key, self.userType);
        LogUserType();
    }
    LogGroup();
    self.isTestUser = self.userType > kNone;
    self.isNewBannerUser = self.userType == kB || self.userType == kOldB;
    self.isOldUserOnTest = self.userType > kB;
}

bool BannerStrategy::IsTestCountry() {
    return experiment::IsNetworkCountry({"us", "cn"});
}

std::string BannerStrategy::UserGroupString() {
    return experiment::GroupName(Get().userType, {"A", "B", "Old_A", "Old_B", "Apply User"});
}

void BannerStrategy::SetUserType(int type) {
    // Clamped to 0 to 4: a 7 is stored as 4 and a -1 as 0, so kApplied cannot be chosen here.
    Prefs::SetInt(BannerStrategy_Key, std::clamp<int>(type, kNone, kOldB));
}

// The alternative set has one table for both groups.
std::string BannerStrategy::GameModuleName() {
    return Get().isNewBannerUser && !GameThemeStrategy::Get().isNewThemeUser ? "GameModule_NewBanner" : "GameModule";
}

void BannerStrategy::LoadGameModule() {
    UIManager::GetInstance().LoadModule(GameModuleName(), CanvasType::GameCanvas);
}

// Searches by the name LoadGameModule used, so the flags behind GameModuleName must not change
// between the two calls.
Handle<GameModule> BannerStrategy::FindGameModule() {
    return UIManager::GetInstance().FindModule<GameModule>(GameModuleName());
}

void BannerStrategy::ShowBannerOnDialog(bool show) {
    if (Get().isNewBannerUser) experiment::Requests::Get().showBanner(show);
}

void BannerStrategy::LogRoundEnd() {
    ReportForOldUser("round", false);
}

void BannerStrategy::LogBigRoundEnd() {
    ReportForOldUser("game", false);
}

void BannerStrategy::LogInterShow() {
    ReportForOldUser("inter", true);
}

void BannerStrategy::LogUserType() {
    const int group = Get().userType;
    if (group >= kOldA) {
        experiment::Requests::Get().report({group == kOldB ? "exp_banner2_user_B" : "exp_banner2_user_A"});
    } else if (group > kNone) {
        experiment::ReportValue("Total_Experiment", UserGroupString());
    }
}

void BannerStrategy::LogRewardAdShow() {
    if (Get().isTestUser) experiment::ReportValue("", UserGroupString());
}

}  // namespace spades
