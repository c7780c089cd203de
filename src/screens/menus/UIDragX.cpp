/*
 * Moves a node sideways with the pointer, within limits that grow with the screen's width, and
 * leaves its other coordinates alone.
 */
#include "screens/menus/UIDragX.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "framework/ui/ScreenWH.h"

namespace spades {

REGISTER_COMPONENT(UIDragX);

void UIDragX::Load(const Fields& fields) {
    PointerHandler::Load(fields);
    fields.Read("isPrecision", isPrecision_);
}

void UIDragX::OnDragBegin(const PointerEvent& event) {
    // The offset is in world units and must be set before OnDrag uses it. At 0 the handle jumps to
    // the pointer.
    offset_ = isPrecision_ ? GetNode().WorldPosition().x - event.position.x : 0;
    OnDrag(event);
}

void UIDragX::OnDrag(const PointerEvent& event) {
    // In pixels of a screen of the reference width.
    constexpr float kLeftmost = 98;
    constexpr float kRightmost = 983;
    const float scale = static_cast<float>(ScreenWH::GetInstance().width) / Screen::kReferenceWidth;

    Vec2 pixel = Screen::ToPixels(event.position + Vec2(offset_, 0));
    // On a screen twice the reference width the limits are 196 and 1966.
    pixel.x = std::clamp(pixel.x, kLeftmost * scale, kRightmost * scale);
    Vec3 position = GetNode().WorldPosition();
    position.x = Screen::ToWorld(pixel).x;
    GetNode().SetWorldPosition(position);
}

}  // namespace spades
