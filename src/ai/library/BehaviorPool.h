#pragma once

#include "ai/library/MonoSingleton.h"
#include "engine/behaviour/BehaviorTree.h"

namespace Vantrel::Exp::AI {

// Runs one nested tree at a time. Fields: tree (the node of its tree component).
class ActMono : public engine::Component {
public:
    using Arguments = std::map<std::string, std::any>;

    engine::Handle<engine::BehaviorTree> tree;

    // Loads the asset, gives it the variables and ticks it once.
    void ExecuteBehavior(const std::string& asset, const Arguments& arguments = {});
    engine::TaskStatus GetStatus() const { return tree->ExecutionStatus(); }

protected:
    void Load(const engine::Fields& fields) override;
};

// Keeps the runners of nested trees, so that there are only as many as the deepest nesting needs.
// Fields: subExecutorPerfab (a runner's template).
class BehaviorPool : public MonoSingleton<BehaviorPool> {
public:
    // The runner released last, or a new one.
    engine::Handle<ActMono> Spawn();
    void Release(engine::Handle<ActMono> mono);

protected:
    void Load(const engine::Fields& fields) override;

private:
    std::string subExecutorPerfab_;
    std::vector<engine::Handle<ActMono>> idle_;
};

}  // namespace Vantrel::Exp::AI
