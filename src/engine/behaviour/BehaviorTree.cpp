/*
 * Builds a tree of tasks from a markup asset and runs it from the root. SetAsset replaces the tree
 * and its variables, and each Tick runs the root once while the tree is started. Ticks come from
 * OnUpdate when the interval is EveryFrame and otherwise have to be called from outside.
 */
#include "engine/behaviour/BehaviorTree.h"

#include "engine/behaviour/TaskParameters.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(BehaviorTree);

void BehaviorTree::SetUpdateInterval(UpdateInterval interval) {
    // One setting for all trees of the run, not for this one alone.
    PerRun<UpdateInterval>() = interval;
}

void BehaviorTree::Load(const Fields& fields) {
    fields.Read("startWhenEnabled", startWhenEnabled);
    fields.Read("restartWhenComplete", restartWhenComplete);
    if (fields.Has("asset")) SetAsset(fields.Value<std::string>("asset", ""));
}

void BehaviorTree::SetAsset(const std::string& path) {
    // The old tree is cleared before the new one is read, so an asset that fails to load leaves no
    // root and Tick does nothing.
    asset_.clear();
    root_.reset();
    variables_.clear();
    status_ = TaskStatus::Inactive;
    started_ = false;

    const MarkupElement& tree = LoadMarkup(path);
    if (tree.tag != "BehaviorTree") tree.Fail("expected a <BehaviorTree>");
    TaskParameters(tree).RejectUnread();
    std::unique_ptr<Task> root;
    for (const MarkupElement& child : tree.children) {
        if (child.tag == "Variable") {
            TaskParameters parameters(child);
            // A declared variable starts as an empty std::any, so GetVariable returns a pointer
            // for it, but null for an unknown name.
            variables_[parameters.Require("name")] = {};
            parameters.RejectUnread();
        } else if (std::exchange(root, Task::Build(child, *this))) {
            // Reached when exchange hands back an earlier root, which means this child is the
            // second.
            child.Fail("a tree has only one root");
        }
    }
    if (!root) tree.Fail("the tree has no root");
    root_ = std::move(root);
    asset_ = path;
}

void BehaviorTree::Tick() {
    if (!root_ || !started_) return;
    status_ = root_->Run();
    // A tree that has finished stops ticking unless it is to restart, in which case the next Tick
    // runs the root again.
    started_ = status_ == TaskStatus::Running || restartWhenComplete;
}

void BehaviorTree::OnUpdate() {
    if (PerRun<UpdateInterval>() == UpdateInterval::EveryFrame) Tick();
}

const std::any* BehaviorTree::GetVariable(std::string_view name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? nullptr : &found->second;
}

void BehaviorTree::SetVariable(std::string_view name, std::any variable) {
    variables_[std::string(name)] = std::move(variable);
}

}  // namespace engine
