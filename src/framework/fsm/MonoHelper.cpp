#include "framework/fsm/MonoHelper.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace spades {

Handle<MonoHelper> MonoHelper::Instance() {
    auto& instance = PerRun<Handle<MonoHelper>>();
    if (!instance) instance = Node::Create("MonoHelper")->Add<MonoHelper>();
    return instance;
}

void MonoHelper::AddUpdateEventState(Handle<State> state) {
    if (std::ranges::count(needUpdateEventStates_, state) == 0) needUpdateEventStates_.push_back(state);
}

void MonoHelper::RemoveUpdateEventState(Handle<State> state) {
    std::erase(needUpdateEventStates_, state);
}

void MonoHelper::OnStart() {
    StartRoutine(Pump());
}

Routine MonoHelper::Pump() {
    for (;;) {
        const Pause pause = invokeInterval_ > 0 ? Wait(invokeInterval_) : NextFrame();
        co_await pause;
        // By index, because a transition changes the list.
        for (std::size_t i = 0; i < needUpdateEventStates_.size(); ++i) {
            const Handle<State> state = needUpdateEventStates_[i];
            if (state && state->OnStateUpdate) Guarded([&] { state->OnStateUpdate(*state); });
        }
    }
}

}  // namespace spades
