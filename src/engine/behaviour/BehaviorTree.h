#pragma once

#include <any>
#include <map>

#include "engine/behaviour/Task.h"
#include "engine/scene/Component.h"

namespace engine {

// A tree variable's content.
template <class T>
struct SharedVariable {
    SharedVariable(T content) : value(std::move(content)) {}

    T value;
};

// Runs a tree asset: a <BehaviorTree> holding any <Variable name=""/> and one root task.
// Fields: asset (a resource path), startWhenEnabled, restartWhenComplete.
class BehaviorTree : public Component {
public:
    enum class UpdateInterval { EveryFrame, Manual };

    // For all trees of the run. Manual ones advance by Tick alone.
    static void SetUpdateInterval(UpdateInterval interval);

    bool startWhenEnabled = true;
    // Else a tree that has ended ignores ticks until the next EnableBehavior.
    bool restartWhenComplete = false;

    // Empty without one.
    const std::string& Asset() const { return asset_; }
    // Stops the tree and makes its tasks and variables anew. Throws AssetError, leaving no tree. Not from its own
    // tasks.
    void SetAsset(const std::string& path);

    // Lets the tree take ticks.
    void EnableBehavior() { started_ = true; }
    void Tick();
    TaskStatus ExecutionStatus() const { return status_; }

    // Null when the tree lacks the variable; a declared one is empty until it is set.
    const std::any* GetVariable(std::string_view name) const;
    void SetVariable(std::string_view name, std::any variable);
    // Null unless the variable holds a SharedVariable<T>.
    template <class T>
    const T* ValueOf(std::string_view name) const {
        const auto* variable = std::any_cast<SharedVariable<T>>(GetVariable(name));
        return variable ? &variable->value : nullptr;
    }

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override { started_ = started_ || startWhenEnabled; }
    void OnUpdate() override;

private:
    std::string asset_;
    std::unique_ptr<Task> root_;
    std::map<std::string, std::any, std::less<>> variables_;
    TaskStatus status_ = TaskStatus::Inactive;
    bool started_ = false;
};

}  // namespace engine
