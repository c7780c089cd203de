/*
 * Ties a component to its node, hands enabling and destruction to Lifecycle and routines to the
 * run's list, and finds handlers by name.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

Handle<Node> Component::Parent() const {
    return node_->Parent();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Lifecycle::RefreshLive(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // The refused routine is destroyed without having run, and the caller gets an empty handle.
    if (!node_->IsActiveInScene() || retired_) {
        LogWarning("A routine cannot start on the inactive node '{0}'", node_->Path());
        return {};
    }
    // Set before Start, because the routine runs at once and may itself call StopAllRoutines,
    // which does nothing without the flag.
    ownsRoutines_ = true;
    return routines::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(ownsRoutines_, false)) routines::StopAllOf(*this);
}

void Component::DestroyComponent() {
    Lifecycle::DestroyLater(*this);
}

const Component::Handler* Component::FindHandler(std::string_view name) const {
    // From the back, so that a derived class can replace what its base exposed.
    const auto found =
        std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const auto& entry) { return entry.first == name; });
    return found == handlers_.rend() ? nullptr : &found->second;
}

}  // namespace engine
