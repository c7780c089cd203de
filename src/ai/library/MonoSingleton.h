#pragma once

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace Vantrel::Exp::AI {

// Base of a scene component that exists once: the first one stays across scene switches, a later one removes its node.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static engine::Handle<T> Instance() { return engine::PerRun<Slot>().instance; }
    static void SetInstance(engine::Handle<T> instance) { engine::PerRun<Slot>().instance = instance; }
    static bool IsActive() { return static_cast<bool>(Instance()); }

protected:
    void OnCreate() override {
        if (IsActive()) return GetNode().Destroy();
        SetInstance(static_cast<T*>(this));
        GetNode().SetPersistent();
    }

private:
    struct Slot {
        engine::Handle<T> instance;
    };
};

}  // namespace Vantrel::Exp::AI
