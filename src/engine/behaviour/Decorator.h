#pragma once

#include "engine/behaviour/Task.h"

namespace engine {

// A task around one child, which it runs for as long as CanExecute allows: once, unless that is overridden.
class Decorator : public Task {
protected:
    virtual bool CanExecute() const {
        return executionStatus == TaskStatus::Inactive || executionStatus == TaskStatus::Running;
    }
    // Turns the status with which the child has ended into the decorator's own.
    virtual TaskStatus Decorate(TaskStatus status) = 0;
    virtual void OnChildExecuted(TaskStatus status) { executionStatus = status; }
    void OnEnd() override { executionStatus = TaskStatus::Inactive; }

    // The child's last status in this activation.
    TaskStatus executionStatus = TaskStatus::Inactive;

private:
    bool AcceptsChildren(std::size_t count) const final { return count == 1; }
    TaskStatus OnUpdate() final;
};

}  // namespace engine
