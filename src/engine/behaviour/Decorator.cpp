/*
 * Loops a decorator's single child until it reports Running or CanExecute refuses, then passes the
 * last status to Decorate, which gets Failure if the child never ran.
 */
#include "engine/behaviour/Decorator.h"

namespace engine {

TaskStatus Decorator::OnUpdate() {
    TaskStatus status = TaskStatus::Failure;
    while (CanExecute()) {
        status = Children().front()->Run();
        OnChildExecuted(status);
        if (status == TaskStatus::Running) return status;
    }
    return Decorate(status);
}

namespace {

class Inverter : public Decorator {
    TaskStatus Decorate(TaskStatus status) override { return SuccessIf(status == TaskStatus::Failure); }
};
REGISTER_TASK(Inverter);

}  // namespace

}  // namespace engine
