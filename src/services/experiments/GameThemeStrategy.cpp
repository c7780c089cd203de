/*
 * Settles the user's screen-set group at start-up and turns it into the suffix that screen names
 * receive. One of the Init routines has to run before GetModuleStr, which reads isNewThemeUser
 * from the per-run record. Both send returning users through ReturningUserGroup.
 */
#include "services/experiments/GameThemeStrategy.h"

#include "engine/storage/Prefs.h"
#include "framework/storage/VersionManager.h"
#include "framework/ui/SystemDefine.h"
#include "services/experiments/Experiment.h"
#include "services/experiments/ExperimentOverrides.h"

namespace spades {
namespace {

// The numbers are kept in Prefs, so they must stay as they are: kOriginalTwin is 6 and
// kAfterTheExperiment 7.
enum Group { kNone, kStandard, kNewTheme, kOriginal = 5, kOriginalTwin, kAfterTheExperiment };

constexpr int kSecondRunVersion = 10900;

// Those who once had the alternative set are back on the standard one.
int ReturningUserGroup() {
    if (!Prefs::HasKey(GameThemeStrategy::GameThemeUserType_Key)) {
        Prefs::SetInt(GameThemeStrategy::GameThemeUserType_Key, kNone);
    }
    const int stored = Prefs::GetInt(GameThemeStrategy::GameThemeUserType_Key);
    // Only the result is mapped from 2 to 1. Prefs keeps the 2, so the mapping is needed at each
    // start.
    return stored == kNewTheme ? kStandard : stored;
}

}  // namespace

void GameThemeStrategy::Init_V11300(bool isNewUser) {
    GameThemeStrategy& self = Get();
    self.userType = isNewUser ? kAfterTheExperiment : ReturningUserGroup();
    // ReturningUserGroup has already created the key for returning users, so this writes only for
    // a new user, who gets 7.
    if (!Prefs::HasKey(GameThemeUserType_Key)) Prefs::SetInt(GameThemeUserType_Key, self.userType);
    self.isTestGameThemeUser = false;
    self.isNewThemeUser = self.userType == kNewTheme || ExperimentOverrides::Get().alternativeScreens;
}

void GameThemeStrategy::Init(bool isNewUser) {
    GameThemeStrategy& self = Get();
    if (isNewUser) {
        SetThemeType(IsTestCountry() ? experiment::Draw(kOriginal, kOriginalTwin) : kNone);
    } else {
        self.userType = ReturningUserGroup();
    }
    self.isTestGameThemeUser = self.userType > kNone;
    self.isNewThemeUser = self.userType == kNewTheme;
    LogError("UIExperiment_V3.0 : {0}", self.isOriUser ? "True" : "False");
}

bool GameThemeStrategy::IsTestCountry() {
    return experiment::IsNetworkCountry({"in", "cn"});
}

std::string GameThemeStrategy::UserGroupString() {
    // A first login before version 10900 gives one letter, a later one two: group 1 is "S" or
    // "SS", the others "A" or "AA".
    const int letters = VersionManager::FirstLoginVersion() < kSecondRunVersion ? 1 : 2;
    return std::string(letters, Get().userType == kStandard ? 'S' : 'A');
}

std::string GameThemeStrategy::OriUserGroupString() {
    return Get().userType == kOriginal ? "O" : "S";
}

// Changes the group in memory and in Prefs but not the flags, which Init derives afterwards.
void GameThemeStrategy::SetThemeType(int theme) {
    Get().userType = theme;
    Prefs::SetInt(GameThemeUserType_Key, theme);
}

std::string GameThemeStrategy::GetModuleStr(const std::string& moduleName) {
    return Get().isNewThemeUser ? moduleName + std::string(SystemDefine::kAlternativeSuffix) : moduleName;
}

}  // namespace spades
