/*
 * Turns a tap into the onClick event, to which Load subscribes the handler given in the fields, if
 * any.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Load(const Fields& fields) {
    Control::Load(fields);
    if (const Handler handler = fields.ReadHandler("onClick")) onClick.Subscribe([handler] { handler(0); });
}

void Button::OnTap(const PointerEvent& /*event*/) {
    onClick();
}

}  // namespace engine
