#pragma once

#include <string>
#include <vector>

#include "progression/goals/GoalRules.h"

namespace spades {

// One of the day's tasks.
struct DailyTaskBean {
    static constexpr int kNoCardFace = -1;

    DailyTaskType taskType{};
    // Before the last counted round.
    int lastProgress = 0;
    int curProgress = 0;
    int target = 0;
    int rewardExp = 0;
    // While the task was open.
    int roundCount = 0;
    int gameCount = 0;
    // Claimed.
    bool hasReward = false;
    // Its end has been reported.
    bool hasLog = false;
    // The card-face set of which its claim won a face.
    int collectIndex = kNoCardFace;

    bool HasComplete() const { return curProgress >= target; }
    // It waits to be claimed.
    bool ShouldShowAnime() const { return !hasReward && HasComplete(); }
    // The type's name.
    std::string ToString() const;

    void Describe(engine::JsonRecord& r);
    bool operator==(const DailyTaskBean&) const = default;
};

struct DailyTaskInfo {
    std::vector<DailyTaskBean> dailyBeanList;

    bool IsEmpty() const { return dailyBeanList.empty(); }
    void Describe(engine::JsonRecord& r);
};

}  // namespace spades
