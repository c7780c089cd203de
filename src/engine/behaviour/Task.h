#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BehaviorTree;
class TaskParameters;
struct MarkupElement;

enum class TaskStatus { Inactive, Failure, Success, Running };

constexpr TaskStatus SuccessIf(bool holds) {
    return holds ? TaskStatus::Success : TaskStatus::Failure;
}

// A node of a behaviour tree. Derived directly, it is an action: a leaf.
class Task {
public:
    virtual ~Task() = default;

    // Builds the element and all below it. Throws AssetError.
    static std::unique_ptr<Task> Build(const MarkupElement& element, BehaviorTree& owner);

    // Starts the task unless it is still running, updates it once, and ends it unless it goes on running.
    TaskStatus Run();

protected:
    virtual void Load(TaskParameters& /*parameters*/) {}
    virtual bool AcceptsChildren(std::size_t count) const { return count == 0; }

    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() = 0;
    // Also after an exception from the other two.
    virtual void OnEnd() {}

    // The name by which the asset calls this kind of task.
    const std::string& Name() const { return name_; }
    BehaviorTree& Owner() const { return *owner_; }
    const std::vector<std::unique_ptr<Task>>& Children() const { return children_; }

private:
    std::string name_;
    BehaviorTree* owner_ = nullptr;
    std::vector<std::unique_ptr<Task>> children_;
    bool running_ = false;
};

using TaskFactory = std::unique_ptr<Task> (*)();
bool RegisterTask(std::string_view name, TaskFactory factory);

}  // namespace engine

// Lets tree assets name the class. Write it once, in a .cpp file, inside the class's namespace.
#define REGISTER_TASK(Class)                                \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::engine::RegisterTask(#Class, []() -> std::unique_ptr<::engine::Task> { return std::make_unique<Class>(); })
