#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/Prelude.h"
#include "framework/fsm/Condition.h"

namespace spades {

// A state with its outgoing transitions, which cannot be changed while it is entered.
class State : public Object {
public:
    explicit State(std::string stateName) : stateName_(std::move(stateName)) {}

    const std::string& StateName() const { return stateName_; }
    bool IsRun() const { return isRun_; }

    // All conditions of one target must hold. Targets are tried in the order in which they were first added.
    void AddTransition(const std::string& target, const Condition& condition);
    void DeleteTransition(const std::string& target);
    // A transition left without conditions is never taken.
    void RemoveTransitionConditions(const std::string& target, const Condition& condition);
    void ReplaceTransition(const std::string& target, const Condition& condition);

    // The first target whose conditions hold.
    std::optional<std::string> CheckTransition() const;
    // Asks every condition, also after one has failed.
    static bool MeetConditions(std::span<const Condition> conditions);

    virtual void EnterState();
    virtual void ExitState();

    Event<State&> OnStateEnter;
    Event<State&> OnStateExit;
    // Run once per pass of the pump while the state is entered.
    std::function<void(State&)> OnStateUpdate;

private:
    struct Edge {
        std::string target;
        std::vector<Condition> conditions;
    };

    bool RefuseWhileRunning(std::string_view message) const;
    Edge* FindEdge(const std::string& target);
    Edge& FindOrAddEdge(const std::string& target);

    std::string stateName_;
    std::vector<Edge> transitions_;
    bool isRun_ = false;
};

}  // namespace spades
