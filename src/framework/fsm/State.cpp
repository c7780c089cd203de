#include "framework/fsm/State.h"

#include <algorithm>

#include "framework/fsm/MonoHelper.h"

namespace spades {

void State::AddTransition(const std::string& target, const Condition& condition) {
    if (RefuseWhileRunning("当前状态已启动，无法添加新的过渡")) return;
    std::vector<Condition>& conditions = FindOrAddEdge(target).conditions;
    if (!DelegeteTool::DelegateContainsMethod(conditions, condition)) conditions.push_back(condition);
}

void State::DeleteTransition(const std::string& target) {
    if (RefuseWhileRunning("当前状态已启动，无法删除过渡")) return;
    std::erase_if(transitions_, [&](const Edge& edge) { return edge.target == target; });
}

void State::RemoveTransitionConditions(const std::string& target, const Condition& condition) {
    if (RefuseWhileRunning("当前状态已启动，无法移除过渡")) return;
    Edge* edge = FindEdge(target);
    if (!edge) {
        LogError("过渡不存在...");
    } else if (!DelegeteTool::DelegateContainsMethod(edge->conditions, condition)) {
        LogError("条件不存在于过渡中...");
    } else {
        std::erase(edge->conditions, condition);
    }
}

void State::ReplaceTransition(const std::string& target, const Condition& condition) {
    if (RefuseWhileRunning("当前状态已启动，无法替换过渡")) return;
    FindOrAddEdge(target).conditions.assign(1, condition);
}

std::optional<std::string> State::CheckTransition() const {
    for (const Edge& edge : transitions_) {
        if (!edge.conditions.empty() && MeetConditions(edge.conditions)) return edge.target;
    }
    return std::nullopt;
}

bool State::MeetConditions(std::span<const Condition> conditions) {
    bool met = true;
    for (const Condition& condition : conditions) met &= condition();
    return met;
}

void State::EnterState() {
    OnStateEnter(*this);
    MonoHelper::Instance()->AddUpdateEventState(this);
    isRun_ = true;
}

void State::ExitState() {
    MonoHelper::Instance()->RemoveUpdateEventState(this);
    OnStateExit(*this);
    isRun_ = false;
}

bool State::RefuseWhileRunning(std::string_view message) const {
    if (isRun_) LogError(message);
    return isRun_;
}

State::Edge* State::FindEdge(const std::string& target) {
    const auto found = std::ranges::find(transitions_, target, &Edge::target);
    return found == transitions_.end() ? nullptr : &*found;
}

State::Edge& State::FindOrAddEdge(const std::string& target) {
    Edge* edge = FindEdge(target);
    return edge ? *edge : transitions_.emplace_back(Edge{target, {}});
}

}  // namespace spades
