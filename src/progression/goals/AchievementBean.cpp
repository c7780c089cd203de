/*
 * Holds the arithmetic of achievements that go on in phases, and makes loaded ones consistent.
 * Progress runs on over all phases while the target grows, so a claim moves the phase and leaves
 * the progress alone. After loading, Repair settles the types first, because the checks of each
 * entry look up the rule of its type.
 */
#include "progression/goals/AchievementBean.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/storage/JsonRecord.h"
#include "progression/profile/PlayerRank.h"

namespace spades {

namespace {

// No play gets this far, and sums of such numbers still fit an int.
constexpr int kLargestCount = std::numeric_limits<int>::max() / 64;

// Takes 64 bits so that a product of two stored ints can be tested before it is ever computed as
// an int.
constexpr bool IsCount(std::int64_t value, int least) {
    return value >= least && value <= kLargestCount;
}

}  // namespace

AchievementBean AchievementBean::Create(AchievementType type) {
    const AchievementTier& tier = TierOf(type);
    return {.taskType = type,
            .unlockLevel = tier.unlockLevel,
            .baseTarget = RuleOf(type)->target,
            .baseRewardExp = tier.rewardExp,
            .hasCheck = true};
}

int AchievementBean::GetBaseTargetNum(int id) {
    if (const GoalRule* rule = RuleOf(static_cast<AchievementType>(id))) return rule->target;
    LogError("Something Wrong On Create Achievement Task !");
    // An unknown id still gets a positive target.
    return 1;
}

bool AchievementBean::HasUnlocked() const {
    return PlayerRank::Get().lelvel >= unlockLevel;
}

std::string AchievementBean::ToString() const {
    return Format("{0}_{1} : {2}, {3}", RuleOf(taskType)->name, baseTarget, unlockLevel, baseRewardExp);
}

void AchievementBean::OnComplete() {
    // Must come before the phase changes, as GetTarget depends on both. With a base of 5, the
    // target 5 is kept, and phase 2 then asks for 5 + 10 = 15.
    lastTarget = GetTarget();
    ++phase;
    roundCount = 0;
    gameCount = 0;
    hasLog = false;
}

// The order matters: the base target is mended before DerivePhase counts with it, and the reward
// is tested against the final phase. The mark that the entry is converted comes last, since two of
// the tests read it.
void AchievementBean::CheckBeanOnLoad() {
    const AchievementBean fresh = Create(taskType);
    for (int* count : {&lastProgress, &curProgress, &roundCount, &gameCount}) {
        if (!IsCount(*count, 0)) *count = 0;
    }
    if (unlockLevel < 1 || unlockLevel > kMaxLevel) unlockLevel = fresh.unlockLevel;
    if (!hasCheck || !IsCount(baseTarget, 1)) baseTarget = fresh.baseTarget;
    // The product also rejects a phase below 1.
    if (!hasCheck || !IsCount(lastTarget, 0) || !IsCount(std::int64_t{baseTarget} * phase, 1)) DerivePhase();
    if (!IsCount(std::int64_t{baseRewardExp} * phase, 1)) baseRewardExp = fresh.baseRewardExp;
    hasCheck = true;
}

void AchievementBean::DerivePhase() {
    lastTarget = 0;
    // With a base of 5 and a progress of 12, phase 1 ends at 5 and phase 2 at 15, so it stops at
    // 2. A progress of exactly 5 stays in phase 1, complete and still to be claimed. The base must
    // be at least 1, or the loop would not advance.
    for (phase = 1; GetTarget() < curProgress; ++phase) lastTarget = GetTarget();
    hasReward = false;
    hasLog = HasComplete();
}

void AchievementBean::Describe(JsonRecord& r) {
    r("taskType", taskType);
    r("unlockLevel", unlockLevel);
    r("phase", phase);
    r("baseTarget", baseTarget);
    r("lastTarget", lastTarget);
    r("baseRewardExp", baseRewardExp);
    r("lastProgress", lastProgress);
    r("curProgress", curProgress);
    r("roundCount", roundCount);
    r("gameCount", gameCount);
    r("hasReward", hasReward);
    r("hasLog", hasLog);
    r("hasCheck", hasCheck);
}

int AchievementCompare::Compare(const AchievementBean& bean1, const AchievementBean& bean2) {
    if (bean1.GetRatio() != bean2.GetRatio()) return bean1.GetRatio() > bean2.GetRatio() ? 1 : -1;
    // For ids 3 and 7 with equal ratios this gives 4, which puts 7 first.
    return static_cast<int>(bean2.taskType) - static_cast<int>(bean1.taskType);
}

void AchievementInfo::InitAllAchievementItem() {
    for (int id = 1; id <= kAchievementCount; ++id) {
        achievementList.push_back(AchievementBean::Create(static_cast<AchievementType>(id)));
    }
}

void AchievementInfo::Repair() {
    const auto isUnknown = [](const AchievementBean& bean) { return !RuleOf(bean.taskType); };
    for (int id = 1; id <= kAchievementCount; ++id) {
        const auto type = static_cast<AchievementType>(id);
        // Searched anew for each id, because the entry found before may have been replaced.
        // Replacing in place keeps the positions of the others.
        const auto unknown = std::ranges::find_if(achievementList, isUnknown);
        if (unknown == achievementList.end()) break;
        if (std::ranges::count(achievementList, type, &AchievementBean::taskType) == 0) {
            *unknown = AchievementBean::Create(type);
        }
    }
    std::erase_if(achievementList, isUnknown);
    for (AchievementBean& bean : achievementList) bean.CheckBeanOnLoad();
}

void AchievementInfo::Describe(JsonRecord& r) {
    r("achievementList", achievementList);
}

}  // namespace spades
