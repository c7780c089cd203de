#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "framework/fsm/State.h"

namespace spades {

// The pump that runs the updates of all entered states.
class MonoHelper : public Component {
public:
    static Handle<MonoHelper> Instance();

    void AddUpdateEventState(Handle<State> state);
    void RemoveUpdateEventState(Handle<State> state);

    // Seconds of game time between two passes; 0 or less means every frame, whatever the time scale.
    float InvokeInterval() const { return invokeInterval_; }
    void SetInvokeInterval(float seconds) { invokeInterval_ = seconds; }

private:
    void OnStart() override;
    Routine Pump();

    std::vector<Handle<State>> needUpdateEventStates_;
    float invokeInterval_ = -1;
};

}  // namespace spades
