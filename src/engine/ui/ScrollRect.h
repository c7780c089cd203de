#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/scene/Node.h"

namespace engine {

// Moves a content node within its parent, the viewport, by drag, inertia and wheel, on real time. Give the viewport a
// RectMask, and a vertical list's content anchor="stretch-top" pivot="0.5 1": its anchored y is then 0 at the top. The
// game may move the content itself; beyond an end it springs back. Content that fits rests where its pivot says.
// Fields: interactable; content; direction ("vertical" or "horizontal"); inertia and elastic (true unless set);
// indicator (a thin node, stretched along its parent to show the visible part, and inactive while everything fits).
class ScrollRect : public PointerHandler {
public:
    ScrollRect() : PointerHandler(kDrags | kWheel) {}

    Handle<Node> Content() const { return content_; }
    Handle<Node> Indicator() const { return indicator_; }

    // 0 at the start (top or left) and 1 at the end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void StopMovement();
    bool IsMoving() const;

protected:
    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    bool PrefersDrag(const PointerEvent& event) const override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float notches) override;
    bool HoldsPresses() const override;

private:
    enum class Direction { Vertical, Horizontal };

    // Along the scrolling direction, in the viewport's units.
    struct Extent {
        float view;    // the viewport's length
        float range;   // how far the content can travel
        float offset;  // how far it is from the start
        float Overshoot() const { return offset - glm::clamp(offset, 0.f, range); }
    };

    int Axis() const { return direction_ == Direction::Vertical ? 1 : 0; }
    float Forward() const { return direction_ == Direction::Vertical ? 1.f : -1.f; }
    Extent Measure() const;
    void MoveBy(float distance);
    float PointerOffset(Vec2 world) const;
    void Coast(float seconds);
    void PlaceIndicator();

    Handle<Node> content_;
    Handle<Node> indicator_;
    Direction direction_ = Direction::Vertical;
    bool inertia_ = true;
    bool elastic_ = true;

    bool justEnabled_ = false;
    bool dragging_ = false;
    float grab_ = 0;       // the content's offset less the pointer's, when the drag began
    float dragged_ = 0;    // since the last frame
    float velocity_ = 0;   // units a second
    float wheelLeft_ = 0;  // distance still to glide
    Vec2 lastPosition_{0};
};

}  // namespace engine
