/*
 * Splits drags between the settings' scroll view and the slider inside it: each drag event either
 * scrolls and disables the slider, or leaves the view still and enables it.
 */
#include "framework/ui/ChildScroll.h"

#include "framework/ui/UIManager.h"

namespace spades {

REGISTER_COMPONENT(ChildScroll);
REGISTER_COMPONENT(ChidlSlider);

void ChildScroll::SetSliderState(bool state) {
    const Handle<UIModuleBase> settings = UIManager::GetInstance().FindModule("SettingModule");
    settings->FindWidget("GameModeSlider#")->Require<ChidlSlider>().SetEnabled(state);
}

void ChildScroll::OnDrag(const PointerEvent& event) {
    const bool sideways = IsSideways(event.delta);
    if (!sideways) ScrollRect::OnDrag(event);
    // Decided anew for each event, so a drag that turns changes sides midway.
    SetSliderState(sideways);
}

void ChildScroll::OnDragEnd(const PointerEvent& event) {
    ScrollRect::OnDragEnd(event);
    // A vertical drag leaves the slider disabled, so the end of any drag enables it again.
    SetSliderState(true);
}

void ChidlSlider::OnRelease(const PointerEvent& event) {
    Slider::OnRelease(event);
    if (!event.cancelled && AcceptsInput()) MoveTo(event);
    ClearPressedLook();
}

}  // namespace spades
