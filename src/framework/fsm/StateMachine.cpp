#include "framework/fsm/StateMachine.h"

namespace spades {

StateMachine::StateMachine(std::string stateName) : State(std::move(stateName)) {
    OnStateUpdate = [this](State&) { CheckCurrentStateTransition(); };
}

Handle<State> StateMachine::AddState(std::string stateName) {
    return AddState(std::make_shared<State>(std::move(stateName)));
}

Handle<State> StateMachine::AddState(std::shared_ptr<State> state) {
    if (currentState_) {
        LogError("当前状态机已经启动，无法再添加状态！");
        return nullptr;
    }
    if (controlledStates_.empty()) defaultState_ = state;
    return controlledStates_.try_emplace(state->StateName(), state).first->second.get();
}

void StateMachine::RemoveState(const std::string& stateName) {
    if (currentState_) {
        LogError("当前状态机已经启动，无法再移除状态！");
        return;
    }
    controlledStates_.erase(stateName);
}

Handle<State> StateMachine::FindState(const std::string& stateName) const {
    const auto found = controlledStates_.find(stateName);
    return found == controlledStates_.end() ? nullptr : found->second.get();
}

void StateMachine::EnterState() {
    State::EnterState();
    currentState_ = defaultState_;
    if (currentState_) currentState_->EnterState();
}

void StateMachine::ExitState() {
    if (currentState_) currentState_->ExitState();
    currentState_.reset();
    State::ExitState();
}

void StateMachine::CheckCurrentStateTransition() {
    if (!currentState_) return;
    if (const auto target = currentState_->CheckTransition()) Transition(*target);
}

void StateMachine::Transition(const std::string& target) {
    const auto next = controlledStates_.find(target);
    if (next == controlledStates_.end()) {
        LogError("状态过渡绑定出现错误！请检测{0}与{1}的过渡绑定是否出错...", CurrentState()->StateName(), target);
        return;
    }
    CurrentState()->ExitState();
    currentState_ = next->second;
    currentState_->EnterState();
}

}  // namespace spades
