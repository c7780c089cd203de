/*
 * Stretches the top indicator by the length of a pull on a list at its top, and lets it shrink
 * back on release.
 */
#include "screens/menus/UIDragY.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"

namespace spades {

REGISTER_COMPONENT(UIDragY);

void UIDragY::Load(const Fields& fields) {
    PointerHandler::Load(fields);
    fields.Require("attTop", attTop_);
    fields.Require("attBottom", attBottom_);
    fields.Require("contentTransform", contentTransform_);
}

void UIDragY::OnDrag(const PointerEvent& event) {
    constexpr float kShortestPull = 100;
    constexpr float kFullStretch = 600;
    const float y = Screen::ToPixels(event.position).y;
    const bool atTop = contentTransform_->AnchoredPosition().y <= 0.1f;
    if (!atTop || std::abs(y - Screen::ToPixels(event.pressPosition).y) < kShortestPull) return;

    // Measured from where the pull first counted, not from the press, so the stretch grows from 0.
    // A further 300 pixels give a scale of 0.5.
    if (!stretchStartY_) stretchStartY_ = y;
    // A shrinking still under way would fight over the same scale.
    top_.Kill();
    attTop_->SetScale({1, std::min(std::abs(y - *stretchStartY_) / kFullStretch, 1.f), 1});
}

void UIDragY::OnDragEnd(const PointerEvent& /*event*/) {
    top_ = tween::ScaleY(attTop_, 0, 0.8f);
    tween::ScaleY(attBottom_, 0, 0.8f);
    stretchStartY_.reset();
}

}  // namespace spades
