#pragma once

#include <string>
#include <vector>

#include "progression/goals/GoalRules.h"

namespace spades {

// One lifetime achievement. Every claim opens a further phase: the targets are T, 3T, 6T ... and the rewards E, 2E, 3E.
struct AchievementBean {
    AchievementType taskType{};
    int unlockLevel = 0;
    int phase = 1;
    int baseTarget = 0;
    // The target of the phase before.
    int lastTarget = 0;
    int baseRewardExp = 0;
    // Before the last counted round.
    int lastProgress = 0;
    // Over all phases.
    int curProgress = 0;
    // Spent in this phase.
    int roundCount = 0;
    int gameCount = 0;
    // Only older files set it.
    bool hasReward = false;
    // The end of this phase has been reported.
    bool hasLog = false;
    // False in the entries of files from before there were phases.
    bool hasCheck = false;

    // In its first phase, for a known type.
    static AchievementBean Create(AchievementType type);
    static int GetBaseTargetNum(int id);

    int GetTarget() const { return lastTarget + baseTarget * phase; }
    int GetRewardExp() const { return phase * baseRewardExp; }
    bool HasUnlocked() const;
    bool HasComplete() const { return curProgress >= GetTarget(); }
    float GetRatio() const { return static_cast<float>(curProgress) / static_cast<float>(GetTarget()); }
    std::string ToString() const;

    // Enters the next phase.
    void OnComplete();
    // Converts an older entry, and mends impossible values. The type must be known.
    void CheckBeanOnLoad();

    void Describe(engine::JsonRecord& r);
    bool operator==(const AchievementBean&) const = default;

private:
    // Sets the phase to the one that the progress lies in.
    void DerivePhase();
};

// From the lowest share of the target to the highest; among equals the higher id comes first.
struct AchievementCompare {
    static int Compare(const AchievementBean& bean1, const AchievementBean& bean2);
    bool operator()(const AchievementBean* a, const AchievementBean* b) const { return Compare(*a, *b) < 0; }
};

struct AchievementInfo {
    std::vector<AchievementBean> achievementList;

    void InitAllAchievementItem();
    static int GetBaseTargetNum(int id) { return AchievementBean::GetBaseTargetNum(id); }
    // Makes every loaded entry usable. One of an unknown type becomes an achievement that the list lacks, or goes.
    void Repair();
    bool IsEmpty() const { return achievementList.empty(); }

    void Describe(engine::JsonRecord& r);
};

}  // namespace spades
