/*
 * Decides from a group kept in Prefs whether a user's undo is refilled by video. An Init routine
 * has to run before the flags are read, and sets userType ahead of LogGroup, which reads it back.
 */
#include "services/experiments/UndoStrategy.h"

#include "engine/storage/Prefs.h"
#include "services/experiments/Experiment.h"

namespace spades {
namespace {

enum Group { kNone, kA, kB, kOldNotApplied, kApplied };

void LogGroup() {
    LogError("[FirebaseLog] UndoStrategy: {0}", UndoStrategy::UserGroupString());
}

}  // namespace

void UndoStrategy::Init_v120705(bool isNewUser) {
    UndoStrategy& self = Get();
    // A stored 1 or 2 survives, so users from the draw keep their side. An old user with 0 becomes
    // 3, a new user 4.
    self.userType = experiment::KeepOrAssign(UndoStrategy_Key, isNewUser, kApplied, kOldNotApplied);
    LogGroup();
    self.isTestUser = self.userType == kA || self.userType == kB;
    self.isUnodoADUser = self.userType == kB || self.userType == kApplied;
}

void UndoStrategy::Init(bool isNewUser) {
    UndoStrategy& self = Get();
    if (isNewUser) {
        // The end date is excluded: 31 December 2025 is the last day to join.
        const bool joins = IsTestCountry() && experiment::IsTodayBefore(MakeDate(2026, 1, 1));
        self.userType = joins ? experiment::Draw(kA, kB) : kNone;
    } else {
        self.userType = Prefs::GetInt(UndoStrategy_Key);
    }
    Prefs::SetInt(UndoStrategy_Key, self.userType);
    LogGroup();
    self.isTestUser = self.userType > kNone;
    self.isUnodoADUser = self.userType == kB;
}

bool UndoStrategy::IsTestCountry() {
    return experiment::IsNetworkCountry({"us", "cn"});
}

std::string UndoStrategy::UserGroupString() {
    return experiment::GroupName(Get().userType, {"A", "B", "Old Not Apply", "Apply User"});
}

}  // namespace spades
