#include "engine/ui/Toggle.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Load(const Fields& fields) {
    Control::Load(fields);
    fields.Read("isOn", isOn_);
    fields.Read("on", onNodes_);
    fields.Read("off", offNodes_);
    if (const Handler handler = fields.ReadHandler("onValueChanged")) onValueChanged.Subscribe(handler);
}

void Toggle::OnCreate() {
    SetOnWithoutNotify(isOn_);
}

void Toggle::OnTap(const PointerEvent& /*event*/) {
    SetOn(!isOn_);
}

void Toggle::SetOn(bool on) {
    if (on == isOn_) return;
    SetOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    isOn_ = on;
    for (const auto& node : onNodes_) node->SetActive(on);
    for (const auto& node : offNodes_) node->SetActive(!on);
}

}  // namespace engine
