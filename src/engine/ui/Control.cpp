/*
 * Drives the pressed look through depth_: a press sets it to 1 at once, and after the release
 * OnUpdate brings it down to 0. SetDepth scales the face and has ApplyTint colour the graphics,
 * which also happens on enabling and when interactability changes. Disabling drops the pressed
 * look without easing.
 */
#include "engine/ui/Control.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Control::Load(const Fields& fields) {
    PointerHandler::Load(fields);
    fields.Read("face", face_);
    fields.Read("pressScale", pressScale_);
    fields.Read("pressColor", pressColor_);
    fields.Read("disabledColor", disabledColor_);
}

void Control::OnEnable() {
    ApplyTint();
}

void Control::OnUpdate() {
    constexpr float kSpringBackSeconds = 0.12f;
    // Falls by real time, at a steady rate: a frame of 0.03 seconds takes off a quarter.
    if (!pressed_ && depth_ > 0) SetDepth(std::max(depth_ - Time::RealDelta() / kSpringBackSeconds, 0.f));
}

void Control::OnDisable() {
    ClearPressedLook();
}

void Control::OnInteractableChanged() {
    ApplyTint();
}

void Control::OnPress(const PointerEvent& /*event*/) {
    pressed_ = true;
    SetDepth(1);
}

void Control::OnRelease(const PointerEvent& /*event*/) {
    pressed_ = false;
}

void Control::ClearPressedLook() {
    pressed_ = false;
    SetDepth(0);
}

void Control::SetDepth(float depth) {
    if (depth == depth_) return;
    if (face_) {
        // The resting scale is taken only on leaving depth 0, when the face isn't shrunk yet.
        // Taking it again during the spring back would compound the shrinking.
        if (depth_ == 0) faceScale_ = face_->Scale();
        face_->SetScale(faceScale_ * std::lerp(1.f, pressScale_, depth));
    }
    depth_ = depth;
    ApplyTint();
}

void Control::ApplyTint() {
    const Color tint = IsInteractable() ? Lerp(kWhite, pressColor_, depth_) : disabledColor_;
    if (std::exchange(tint_, tint) == tint) return;
    for (const auto& graphic : face_ ? face_->GetAllInChildren<Graphic>() : std::vector{GetNode().Get<Graphic>()}) {
        if (graphic) graphic->SetTint(tint);
    }
}

}  // namespace engine
