#pragma once

#include <optional>

#include "engine/input/PointerHandler.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace spades {

// Stretches an indicator while a list that is at its top is pulled further. It goes on the scroll view's node.
// Fields: attTop, attBottom (the indicators), contentTransform (the scrolled content).
class UIDragY : public PointerHandler {
public:
    UIDragY() : PointerHandler(kDrags) {}

protected:
    void Load(const Fields& fields) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    Handle<Node> attTop_;
    Handle<Node> attBottom_;
    Handle<Node> contentTransform_;
    Tween top_;
    // Where the pointer was when the stretch began, in pixels.
    std::optional<float> stretchStartY_;
};

}  // namespace spades
