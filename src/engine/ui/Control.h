#pragma once

#include "engine/core/Color.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"

namespace engine {

// Base of buttons, toggles and sliders: the pressed and the disabled look. It never changes its own node's placement or
// any graphic's colour, so the game is free to animate those.
// Fields: interactable; face (a node below: it shrinks under a press, and every graphic in it is tinted; without one,
// only the control's own graphic is tinted); pressScale; pressColor and disabledColor (tints; "#fff" for none).
class Control : public PointerHandler {
public:
    using PointerHandler::PointerHandler;

    bool IsPressed() const { return pressed_; }

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnInteractableChanged() override;
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

    void ClearPressedLook();

private:
    void SetDepth(float depth);
    void ApplyTint();

    Handle<Node> face_;
    Vec3 faceScale_{1};
    float pressScale_ = 0.95f;
    Color pressColor_{0.84f, 0.84f, 0.84f, 1};
    Color disabledColor_{0.62f, 0.62f, 0.62f, 1};
    Color tint_;
    bool pressed_ = false;
    float depth_ = 0;  // 1 when pressed, easing back to 0
};

}  // namespace engine
