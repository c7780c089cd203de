#include "engine/behaviour/Task.h"

namespace engine {

namespace {

// Runs its children in order for as long as they end with that status. A running child is resumed on the next tick.
template <TaskStatus kGoOn>
class Composite : public Task {
    bool AcceptsChildren(std::size_t count) const override { return count > 0; }
    void OnStart() override { current_ = 0; }

    TaskStatus OnUpdate() override {
        for (; current_ < Children().size(); ++current_) {
            const TaskStatus status = Children()[current_]->Run();
            if (status != kGoOn) return status;
        }
        return kGoOn;
    }

    std::size_t current_ = 0;
};

using Sequence = Composite<TaskStatus::Success>;
REGISTER_TASK(Sequence);

using Selector = Composite<TaskStatus::Failure>;
REGISTER_TASK(Selector);

}  // namespace

}  // namespace engine
