/*
 * Gives a daily task its display key and lists the fields that a JsonRecord visits, with the day's
 * list nesting its tasks.
 */
#include "progression/goals/DailyTaskBean.h"

#include "engine/storage/JsonRecord.h"

namespace spades {

// A type without a rule yields its number as text, so callers get a string in either case.
std::string DailyTaskBean::ToString() const {
    const GoalRule* rule = RuleOf(taskType);
    return rule ? std::string(rule->name) : std::to_string(static_cast<int>(taskType));
}

void DailyTaskBean::Describe(engine::JsonRecord& r) {
    r("taskType", taskType);
    r("lastProgress", lastProgress);
    r("curProgress", curProgress);
    r("target", target);
    r("rewardExp", rewardExp);
    r("roundCount", roundCount);
    r("gameCount", gameCount);
    r("hasReward", hasReward);
    r("hasLog", hasLog);
    r("collectIndex", collectIndex);
}

void DailyTaskInfo::Describe(engine::JsonRecord& r) {
    r("dailyBeanList", dailyBeanList);
}

}  // namespace spades
