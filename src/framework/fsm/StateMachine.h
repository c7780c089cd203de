#pragma once

#include <map>
#include <memory>

#include "framework/fsm/State.h"

namespace spades {

// Once entered, it polls its current state every frame and makes one transition at most. Being a state itself, it can
// be part of another machine.
class StateMachine : public State {
public:
    explicit StateMachine(std::string stateName);

    // The first state added is the default. Gives the machine's state of that name; empty once the machine has started.
    Handle<State> AddState(std::string stateName);
    Handle<State> AddState(std::shared_ptr<State> state);
    void RemoveState(const std::string& stateName);
    Handle<State> FindState(const std::string& stateName) const;
    Handle<State> CurrentState() const { return currentState_.get(); }

    void EnterState() override;
    void ExitState() override;

    void CheckCurrentStateTransition();
    void Transition(const std::string& target);

private:
    std::map<std::string, std::shared_ptr<State>> controlledStates_;
    std::shared_ptr<State> defaultState_;
    std::shared_ptr<State> currentState_;
};

}  // namespace spades
