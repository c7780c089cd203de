#pragma once

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "framework/Prelude.h"

namespace spades {

// The settings' scroll view: it stands still in a sideways drag, and switches the mode slider off in a vertical one.
class ChildScroll : public ScrollRect {
public:
    static bool IsSideways(Vec2 delta) { return delta != Vec2(0) && glm::abs(delta.x) >= glm::abs(delta.y); }
    static void SetSliderState(bool state);

private:
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
};

// The slider inside it, which takes the value at the point where it is let go.
class ChidlSlider : public Slider {
    void OnRelease(const PointerEvent& event) override;
    void OnTap(const PointerEvent& /*event*/) override {}
};

}  // namespace spades
