#include "framework/SingletonMono.h"

#include "engine/scene/Scene.h"

namespace spades {

Handle<Component> SingletonComponent::Resolve(Slot& slot) {
    if (slot.applicationIsQuitting) {
        LogWarning(
            "[Singleton] Instance '{0}' already destroyed on application quit. Won't create again - returning null.",
            TypeName(*slot.type));
        return nullptr;
    }
    if (slot.instance) return slot.instance;

    std::vector<Handle<Component>> found;
    scene::Root().Visit([&](const Node& node) {
        if (!node.IsActiveInScene()) return;
        for (const auto& component : node.ComponentView()) {
            if (slot.matches(*component)) found.emplace_back(component.get());
        }
    });
    if (found.size() > 1) {
        LogError(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
            "scene might fix it.");
    }
    slot.instance = found.empty() ? slot.addTo(*Node::Create("(singleton) " + TypeName(*slot.type))) : found.front();
    return slot.instance;
}

void SingletonComponent::OnCreate() {
    const Handle<Component> instance = GetSlot().instance;
    GetNode().SetPersistent();
    isDuplicate_ = instance && instance.Get() != this;
    if (isDuplicate_) {
        GetNode().Destroy();
    } else {
        Init();
    }
}

void SingletonComponent::OnDestroy() {
    Slot& slot = GetSlot();
    if (isDuplicate_ || (slot.instance && slot.instance.Get() != this)) return;
    DestroyFunc();
    Log("{0}onDestory", Split(TypeName(*slot.type), "::").back());
    slot.applicationIsQuitting = true;
}

}  // namespace spades
