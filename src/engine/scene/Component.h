#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {

class Fields;
class Node;

// The kinds of component that drawing and hit-testing look for on every node; a node has at most one of each.
enum class Role { Graphic, Group, Canvas, Mask, None };

// Behaviour or looks attached to a node, which owns it. The node is not there yet in the constructor.
class Component : public Object {
public:
    // What templates call by name. The value is the widget's (a slider's position, a toggle's 0 or 1) or the constant
    // that the template gives in brackets: "ChangeParent(1)".
    using Handler = std::function<void(float)>;

    explicit Component(Role role = Role::None) : role_(role) {}

    Node& GetNode() const { return *node_; }
    Handle<Node> Parent() const;

    // A disabled component gets no start or per-frame callback, draws nothing and takes no input.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and on a node that is active in the scene.
    bool IsLive() const { return live_; }

    // Runs the routine up to its first wait. It ends early when the node is deactivated or this component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Null when there is none of that name.
    const Handler* FindHandler(std::string_view name) const;

protected:
    // Reads the template's attributes. Every node and component of the template exists by then, but may not be loaded.
    // All components understand enabled="false".
    virtual void Load(const Fields& /*fields*/) {}
    // Once the whole template is loaded, active or not; children before their parent.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, in the first frame in which the component is live, before its first OnUpdate.
    virtual void OnStart() {}
    // Every frame while live. Overrides must not call this one: it takes the component off the per-frame list.
    virtual void OnUpdate() { wantsUpdate_ = false; }
    // The application gained or lost focus; only while live.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Offers a member function to the template's buttons and clips; call it in Load.
    template <class T>
    void Expose(std::string name, void (T::*method)()) {
        handlers_.emplace_back(std::move(name), [self = static_cast<T*>(this), method](float) { (self->*method)(); });
    }
    template <class T, class Value>
    void Expose(std::string name, void (T::*method)(Value)) {
        handlers_.emplace_back(std::move(name), [self = static_cast<T*>(this), method](float value) {
            (self->*method)(static_cast<Value>(value));
        });
    }

private:
    friend class Node;
    friend class Lifecycle;

    Node* node_ = nullptr;
    std::vector<std::pair<std::string, Handler>> handlers_;
    Role role_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool wantsUpdate_ = true;
    bool scheduled_ = false;
    bool ownsRoutines_ = false;
    bool retired_ = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);

}  // namespace engine

// Lets templates name the class. Write it once, in the class's .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Class)                                                        \
    [[maybe_unused]] static const bool kRegistered##Class = ::engine::RegisterComponent( \
        #Class, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })
