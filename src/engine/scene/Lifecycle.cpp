/*
 * Decides when components get their callbacks and when nodes and components die. A component goes
 * through Attach, perhaps Load, and Create; from then on RefreshLive compares what it should be
 * with live_ and calls OnEnable or OnDisable on a change. Live components enter the shared
 * Schedule, which RunStarts and RunUpdates walk; an update needs an earlier start. DestroyLater
 * only queues, and RunDestruction retires and frees what was queued.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Holds handles instead of pointers, so an entry whose target has died in the meantime reads as
// empty and can be skipped.
struct Schedule {
    // The live components that wait for their start or have a per-frame callback, in the order they came to life.
    std::vector<Handle<Component>> components;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
};

Schedule& TheSchedule() {
    return PerRun<Schedule>();
}

// Collects first, the root's own components included, because a visitor must leave the tree alone
// while the callbacks run on the result may change it.
std::vector<Handle<Component>> ComponentsBelow(Node& root) {
    std::vector<Handle<Component>> all;
    root.Visit([&](const Node& node) {
        for (const auto& component : node.ComponentView()) all.emplace_back(component.get());
    });
    return all;
}

}  // namespace

std::unique_ptr<Node> Lifecycle::MakeRoot() {
    // The constructor is private and open to this class as a friend, which std::make_unique is
    // not.
    return std::unique_ptr<Node>(new Node(""));
}

Component& Lifecycle::Attach(Node& node, std::unique_ptr<Component> component) {
    component->node_ = &node;
    if (component->role_ != Role::None) {
        // The newcomer takes over; the old one is usually just waiting for its destruction.
        node.roles_[static_cast<int>(component->role_)] = component.get();
    }
    return *node.components_.emplace_back(std::move(component));
}

void Lifecycle::Load(Component& component, const Fields& fields) {
    // Written directly, without RefreshLive: the component is not created yet, so it cannot be
    // live, and Create takes the flag into account.
    fields.Read("enabled", component.enabled_);
    component.Load(fields);
}

// Two passes, so that every OnCreate of the batch has run before the first OnEnable. As created_
// is still false in the first pass, switching a node on or off in OnCreate enables nothing early;
// the second pass catches up.
void Lifecycle::Create(const std::vector<Handle<Component>>& components) {
    for (const auto& component : components) Guarded([&] { component->OnCreate(); });
    for (const auto& component : components) {
        component->created_ = true;
        RefreshLive(*component);
    }
}

void Lifecycle::Discard(Node& node) {
    // Detach hands over ownership and the result is dropped, so the node and all below it die here
    // without callbacks.
    node.Detach();
}

void Lifecycle::PropagateActive(Node& node, std::vector<Handle<Component>>& affected) {
    const bool active = node.active_ && (!node.parent_ || node.parent_->activeInScene_);
    // Nodes below depend on this flag and their own, so an unchanged flag ends the walk. A child
    // that is switched off itself stays inactive when its parent is activated, and its subtree is
    // not visited.
    if (active == node.activeInScene_) return;
    node.activeInScene_ = active;
    scene::MarkChanged();
    for (const auto& component : node.components_) affected.emplace_back(component.get());
    for (const auto& child : node.children_) PropagateActive(*child, affected);
}

void Lifecycle::RefreshActive(Node& node) {
    // All flags are set before the first callback, which may change them again.
    std::vector<Handle<Component>> affected;
    PropagateActive(node, affected);
    for (const auto& component : affected) {
        // The flag is read again here, since an earlier callback may have turned it back. Routines
        // end with the node's activity; RefreshLive alone does not stop them.
        if (!component->node_->activeInScene_) component->StopAllRoutines();
        RefreshLive(*component);
    }
}

void Lifecycle::RefreshLive(Component& component) {
    const bool live =
        component.created_ && !component.retired_ && component.enabled_ && component.node_->activeInScene_;
    if (live == component.live_) return;
    // Set before the callback, so that a nested call from OnEnable or OnDisable compares with the
    // new state and does not repeat it.
    component.live_ = live;
    if (component.role_ != Role::None) scene::MarkChanged();
    // A component switched off and on again between two updates is still in the list; scheduled_
    // keeps it from being entered twice.
    if (live && component.wantsUpdate_ && !std::exchange(component.scheduled_, true)) {
        TheSchedule().components.emplace_back(component);
    }
    Guarded([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    const auto& components = TheSchedule().components;
    // OnStart may bring further components to life, which grows the list. An index survives that
    // where an iterator would not, and the newcomers are started in the same pass.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->live_ && !std::exchange(component->started_, true)) {
            Guarded([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::RunUpdates() {
    auto& components = TheSchedule().components;
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].Get();
        if (component && component->live_ && component->started_) Guarded([&] { component->OnUpdate(); });
    }
    // The test also stores its result in scheduled_, so flag and list agree and RefreshLive can
    // enter a dropped component again later. Erasing waits until the loop is over to keep its
    // indices valid.
    std::erase_if(components, [](const Handle<Component>& component) {
        return !component || !(component->scheduled_ = component->live_ && component->wantsUpdate_);
    });
}

void Lifecycle::SendFocus(bool focused) {
    for (const auto& component : ComponentsBelow(scene::Root())) {
        if (component->live_) Guarded([&] { component->OnFocus(focused); });
    }
}

void Lifecycle::DestroyLater(Node& node) {
    TheSchedule().doomedNodes.emplace_back(node);
}

void Lifecycle::DestroyLater(Component& component) {
    TheSchedule().doomedComponents.emplace_back(component);
}

void Lifecycle::RunDestruction() {
    Schedule& schedule = TheSchedule();
    // Callbacks may queue more, hence the loop. Each list is swapped for an empty one before it is
    // walked, so additions do not disturb the walk.
    while (!schedule.doomedNodes.empty() || !schedule.doomedComponents.empty()) {
        for (const auto& component : std::exchange(schedule.doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        // Everything that goes together hears of it while the rest is still there.
        const auto nodes = std::exchange(schedule.doomedNodes, {});
        for (const auto& node : nodes) {
            if (!node) continue;
            for (const auto& component : ComponentsBelow(*node)) Retire(*component);
        }
        for (const auto& node : nodes) {
            // With a node and its child both queued, the child dies with its parent and its handle
            // is empty by the time its turn comes.
            if (node) DestroyNow(*node);
        }
    }
}

// The flag is set first: a second call does nothing, and RefreshLive now finds the component not
// live, so a live one gets OnDisable before OnDestroy.
void Lifecycle::Retire(Component& component) {
    if (std::exchange(component.retired_, true)) return;
    component.StopAllRoutines();
    RefreshLive(component);
    Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::DestroyNow(Node& node) {
    // The callbacks may have put more below it.
    for (const auto& component : ComponentsBelow(node)) Retire(*component);
    if (node.activeInScene_) scene::MarkChanged();
    node.Detach();
}

void Lifecycle::DestroyNow(Component& component) {
    Retire(component);
    Node& node = *component.node_;
    // Clears the role only if this component still holds it; a successor entered by Attach stays.
    std::ranges::replace(node.roles_, &component, nullptr);
    // Searched for after Retire, whose callbacks may have added components and moved the list.
    const auto place = std::ranges::find(node.components_, &component, &std::unique_ptr<Component>::get);
    // Taken out of the list first, so that the destructor runs at the end of the function, when
    // the node no longer lists the component.
    const std::unique_ptr<Component> owned = std::move(*place);
    node.components_.erase(place);
}

}  // namespace engine
