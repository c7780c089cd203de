/*
 * Lets a behaviour tree run another tree as a single node. The node takes a runner from the pool
 * when it starts, passes it the chosen variables, reports the runner's status as its own and gives
 * the runner back when it ends. A nested tree may contain such nodes too; each finds the outer
 * runners already taken out of the idle list and so gets a different one.
 */
#include "ai/library/BehaviorPool.h"

#include "engine/behaviour/TaskParameters.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace Vantrel::Exp::AI {

using namespace engine;

REGISTER_COMPONENT(ActMono);
REGISTER_COMPONENT(BehaviorPool);

namespace {

std::string_view AssetName(std::string_view path) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

// Runs another tree asset as one node. That tree narrows the same views, but keeps its variables to itself.
class SubBehaviorExecutor : public Task {
    void Load(TaskParameters& parameters) override {
        subBehavior_ = parameters.Require("subBehavior");
        parameters.Read("passArgs", passArgs_);
        // A missing asset fails the load, not some later decision.
        LoadMarkup(subBehavior_);
    }

    void OnStart() override {
        ActMono::Arguments arguments;
        for (const std::string& name : passArgs_) {
            // A name that the owner does not have is skipped, not passed on as an empty value.
            if (const std::any* variable = Owner().GetVariable(name)) arguments[name] = *variable;
        }
        act_ = BehaviorPool::Instance()->Spawn();
        Log("[AI]Execute [{0}]", AssetName(subBehavior_));
        act_->ExecuteBehavior(subBehavior_, arguments);
    }

    TaskStatus OnUpdate() override { return act_->GetStatus(); }
    // The handle is cleared as the runner goes back, since the pool may next lend it to another
    // node.
    void OnEnd() override { BehaviorPool::Instance()->Release(std::exchange(act_, nullptr)); }

    std::string subBehavior_;
    std::vector<std::string> passArgs_;
    Handle<ActMono> act_;
};
REGISTER_TASK(SubBehaviorExecutor);

}  // namespace

void ActMono::Load(const Fields& fields) {
    fields.Require("tree", tree);
}

void ActMono::ExecuteBehavior(const std::string& asset, const Arguments& arguments) {
    tree->SetAsset(asset);
    // Set before the tick, so that the nested tree's first nodes already see the arguments.
    for (const auto& [name, variable] : arguments) tree->SetVariable(name, variable);
    tree->EnableBehavior();
    tree->Tick();
}

void BehaviorPool::Load(const Fields& fields) {
    fields.Require("subExecutorPerfab", subExecutorPerfab_);
}

Handle<ActMono> BehaviorPool::Spawn() {
    if (idle_.empty()) {
        Log("[AI]Spawn New");
        return Instantiate(subExecutorPerfab_, this)->Get<ActMono>();
    }
    Log("[AI]Spawn Cache");
    const Handle<ActMono> mono = idle_.back();
    idle_.pop_back();
    return mono;
}

void BehaviorPool::Release(Handle<ActMono> mono) {
    if (!mono) return Log("[AI]Release Null");
    const std::string& asset = mono->tree->Asset();
    asset.empty() ? Log("[AI]Release Null Tree") : Log("[AI]Release [{0}]", AssetName(asset));
    idle_.push_back(mono);
}

}  // namespace Vantrel::Exp::AI
