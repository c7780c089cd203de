#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Positions are in world space; Screen::ToPixels gives pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    // The move since the last drag event.
    Vec2 delta{0};
    // The press has become a drag.
    bool dragging = false;
    // The gesture was taken away (by a scroll view, a loss of focus, deactivation) rather than let go.
    bool cancelled = false;
};

enum Gestures : unsigned { kTaps = 1, kDrags = 2, kWheel = 4 };

// Base of whatever reacts to the pointer: `Card() : PointerHandler(kTaps | kDrags) {}`.
//
// While enabled, its node's rectangle catches the pointer, with or without a graphic. Each kind of gesture goes up from
// the topmost node under the pointer to the nearest node with a handler for it, and to all such handlers of that node.
// OnPress is always followed by OnRelease, and OnDragBegin by OnDragEnd, unless the handler is destroyed.
// Fields: interactable (subclasses call this class's Load).
class PointerHandler : public Component {
public:
    explicit PointerHandler(unsigned gestures = kTaps) : gestures_(gestures) {}

    bool Handles(unsigned gestures) const { return (gestures_ & gestures) != 0; }

    // When false it still swallows taps; drags and the wheel go on to its ancestors.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Live, interactable, and not locked by a canvas group.
    bool AcceptsInput() const;

protected:
    void Load(const Fields& fields) override;
    virtual void OnInteractableChanged() {}

    virtual void OnPress(const PointerEvent& /*event*/) {}
    virtual void OnRelease(const PointerEvent& /*event*/) {}
    // Released over the node that was pressed. A drag that goes to another node cancels the press; one that goes to
    // this node does not, and the tap then comes with `dragging` set, after OnRelease and before OnDragEnd.
    virtual void OnTap(const PointerEvent& /*event*/) {}

    // Asked as a drag starts. When false, the drag goes to an ancestor that prefers it, if there is one.
    virtual bool PrefersDrag(const PointerEvent& /*event*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

    virtual void OnWheel(float /*notches*/) {}

    // While true, a press within this node only stops it: nothing below it is pressed or tapped. A list in motion
    // says so, because the finger that stops a fling has not aimed at what happens to be under it.
    virtual bool HoldsPresses() const { return false; }

private:
    friend class Gesture;

    unsigned gestures_;
    bool interactable_ = true;
};

}  // namespace engine
