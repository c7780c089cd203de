#pragma once

#include <typeinfo>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace spades {

// The part of SingletonMono that is the same for every type.
class SingletonComponent : public Component {
protected:
    struct Slot {
        const std::type_info* type;
        bool (*matches)(const Component&);
        Handle<Component> (*addTo)(Node&);
        Handle<Component> instance;
        bool applicationIsQuitting = false;
    };

    static Handle<Component> Resolve(Slot& slot);

    // Once, when the instance is created.
    virtual void Init() {}
    // When the instance is destroyed.
    virtual void DestroyFunc() {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    virtual Slot& GetSlot() const = 0;

    bool isDuplicate_ = false;
};

// Base of a manager that is a component: the one in the scene, or else one made on first use. It outlives scene
// switches. Override Init and DestroyFunc in place of OnCreate and OnDestroy.
template <class T>
class SingletonMono : public SingletonComponent {
public:
    // Empty, with a warning, once the instance has been destroyed.
    static Handle<T> Instance() { return static_cast<T*>(Resolve(PerRun<TypedSlot>()).Get()); }

private:
    struct TypedSlot : Slot {
        TypedSlot()
            : Slot{&typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                   [](Node& node) -> Handle<Component> { return node.Add<T>(); }} {}
    };

    Slot& GetSlot() const final { return PerRun<TypedSlot>(); }
};

}  // namespace spades
