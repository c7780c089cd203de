/*
 * Builds tasks from markup elements through a registry of factories keyed by tag, and drives a
 * task through its start, update and end hooks.
 */
#include "engine/behaviour/Task.h"

#include <map>
#include <utility>

#include "engine/behaviour/TaskParameters.h"

namespace engine {

namespace {

// Function-local, so it exists as soon as a static initialiser in another .cpp file registers a
// task, whatever their order.
std::map<std::string, TaskFactory, std::less<>>& Factories() {
    static std::map<std::string, TaskFactory, std::less<>> factories;
    return factories;
}

}  // namespace

bool RegisterTask(std::string_view name, TaskFactory factory) {
    return Factories().emplace(name, factory).second;
}

std::unique_ptr<Task> Task::Build(const MarkupElement& element, BehaviorTree& owner) {
    const auto factory = Factories().find(element.tag);
    if (factory == Factories().end()) element.Fail(Format("unknown node <{0}>", element.tag));

    std::unique_ptr<Task> task = factory->second();
    task->name_ = element.tag;
    task->owner_ = &owner;
    TaskParameters parameters(element);
    task->Load(parameters);
    // Load must have read each attribute by now; one it left is treated as a mistake in the asset.
    parameters.RejectUnread();

    if (!task->AcceptsChildren(element.children.size())) {
        element.Fail(Format("<{0}> cannot have {1} children", element.tag, element.children.size()));
    }
    for (const MarkupElement& child : element.children) task->children_.push_back(Build(child, owner));
    return task;
}

TaskStatus Task::Run() {
    TaskStatus status = TaskStatus::Inactive;
    try {
        // Cleared before OnUpdate, so that after an exception the next Run begins with OnStart
        // again.
        if (!std::exchange(running_, false)) OnStart();
        status = OnUpdate();
    } catch (...) {
        OnEnd();
        throw;
    }
    running_ = status == TaskStatus::Running;
    if (!running_) OnEnd();
    return status;
}

}  // namespace engine
