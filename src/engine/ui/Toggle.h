#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

// A check box.
// Fields: those of Control; isOn; on and off (nodes active in that state only); onValueChanged (handlers, given 0 or
// 1).
class Toggle : public Control {
public:
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Raises onValueChanged if that is a change.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnTap(const PointerEvent& event) override;

private:
    bool isOn_ = false;
    std::vector<Handle<Node>> onNodes_;
    std::vector<Handle<Node>> offNodes_;
};

}  // namespace engine
