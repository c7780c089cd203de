/*
 * Scrolls a content node by changing its anchored position. Measure turns both rectangles into one
 * offset that grows towards the end in either direction, and MoveBy turns a distance along it back
 * into a position. Drags move the content directly and OnUpdate derives a speed from them; after
 * release, Coast applies that speed, the wheel's glide and the pull back from the ends.
 * lastPosition_ tells these movements from ones made by other code.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float kWheelStep = 160;
// Rates at which something dies away, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpring = 14;
constexpr float kWheelGlide = 18;
// Exponential decay never reaches zero by itself, so Coast stops the content below this speed, in
// units a second.
constexpr float kSlowestSpeed = 15;
constexpr float kHoldingSpeed = 100;

// The share of a distance to cover in this frame; the last half unit goes at once, so that movement ends.
float Approach(float distance, float rate, float seconds) {
    // The exponential makes the result independent of the frame rate: two half steps cover as much
    // as one whole step.
    return std::abs(distance) < 0.5f ? distance : distance * (1 - std::exp(-rate * seconds));
}

}  // namespace

REGISTER_COMPONENT(ScrollRect);

void ScrollRect::Load(const Fields& fields) {
    PointerHandler::Load(fields);
    fields.Require("content", content_);
    fields.Read("indicator", indicator_);
    fields.ReadEnum("direction", direction_, {"vertical", "horizontal"});
    fields.Read("inertia", inertia_);
    fields.Read("elastic", elastic_);
}

ScrollRect::Extent ScrollRect::Measure() const {
    const int axis = Axis();
    const Rect view = content_->Parent()->LocalRect();
    const Rect content = content_->LocalRect();
    const float place = content_->LocalPosition()[axis];
    const bool vertical = direction_ == Direction::Vertical;
    // Vertically this is how far the content's top is above the view's; horizontally, how far its
    // left edge is to the left of the view's.
    const float offset = vertical ? place + content.Max().y - view.Max().y : view.x - place - content.x;
    const float excess = content.Size()[axis] - view.Size()[axis];
    const float restShare = vertical ? 1 - content_->Pivot().y : content_->Pivot().x;
    // Content that fits has no range, and its resting place counts as offset 0. For 300 in a view
    // of 400 with a centred pivot, rest is at a raw offset of -50, and -(-100) * 0.5 makes up for
    // it.
    return {view.Size()[axis], std::max(excess, 0.f), offset - std::min(excess, 0.f) * restShare};
}

void ScrollRect::MoveBy(float distance) {
    // Below this a remainder is a rounding error, and chasing it would keep the picture changing.
    constexpr float kNegligible = 0.01f;
    if (std::abs(distance) < kNegligible) return;
    Vec2 position = content_->AnchoredPosition();
    position[Axis()] += distance * Forward();
    content_->SetAnchoredPosition(position);
}

float ScrollRect::PointerOffset(Vec2 world) const {
    return content_->Parent()->ToLocal({world, 0})[Axis()] * Forward();
}

float ScrollRect::NormalizedPosition() const {
    const Extent extent = Measure();
    return extent.range > 0 ? extent.offset / extent.range : 0;
}

void ScrollRect::SetNormalizedPosition(float position) {
    StopMovement();
    const Extent extent = Measure();
    MoveBy(std::clamp(position, 0.f, 1.f) * extent.range - extent.offset);
}

void ScrollRect::StopMovement() {
    velocity_ = wheelLeft_ = 0;
}

bool ScrollRect::IsMoving() const {
    return dragging_ || velocity_ != 0 || wheelLeft_ != 0 || std::abs(Measure().Overshoot()) > 0.5f;
}

void ScrollRect::OnEnable() {
    StopMovement();
    justEnabled_ = true;
}

void ScrollRect::OnUpdate() {
    const float seconds = Time::RealDelta();
    if (std::exchange(justEnabled_, false)) {
        // The content may have been filled while it was hidden.
        Layout::RebuildBelow(*content_);
        MoveBy(-Measure().Overshoot());
    }
    if (Input::PointerPressed() && GetNode().WorldRect().Contains(Input::PointerPosition())) StopMovement();
    if (dragging_ && seconds > 0) {
        // Blends in 40% of this frame's speed to even out jerky input: from rest, 10 units in 0.02
        // seconds is 500 a second and gives 200. Resetting dragged_ makes a pointer held still
        // bring the speed down.
        velocity_ = std::lerp(velocity_, std::exchange(dragged_, 0) / seconds, 0.4f);
    } else {
        // The game has moved the content itself.
        if (content_->AnchoredPosition() != lastPosition_) StopMovement();
        Coast(seconds);
    }
    // Taken after the movements above, so that a difference next frame means other code moved the
    // content.
    lastPosition_ = content_->AnchoredPosition();
    PlaceIndicator();
}

void ScrollRect::Coast(float seconds) {
    const float glide = Approach(wheelLeft_, kWheelGlide, seconds);
    wheelLeft_ -= glide;
    MoveBy(glide + velocity_ * seconds);

    // Measured after the move, so an end passed in this frame already slows the speed and pulls
    // the content back.
    const float overshoot = Measure().Overshoot();
    velocity_ *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
    if (std::abs(velocity_) < kSlowestSpeed) velocity_ = 0;
    MoveBy(-(elastic_ ? Approach(overshoot, kSpring, seconds) : overshoot));
}

bool ScrollRect::PrefersDrag(const PointerEvent& event) const {
    return std::abs(event.delta[Axis()]) >= std::abs(event.delta[1 - Axis()]);
}

void ScrollRect::OnDragBegin(const PointerEvent& event) {
    StopMovement();
    dragging_ = true;
    dragged_ = 0;
    // Measured from the press, so the content also makes up the distance the pointer covered
    // before the drag began.
    grab_ = Measure().offset - PointerOffset(event.pressPosition);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const Extent now = Measure();
    Extent wanted = now;
    wanted.offset = grab_ + PointerOffset(event.position);
    // Beyond an end the content follows less and less, like a rubber band.
    const float pull = wanted.Overshoot();
    // Small pulls count half, and the give approaches a quarter of the view. In a view of 400, a
    // pull of 100 gives 100 / 3, about 33, and no pull reaches 100.
    const float give = elastic_ ? pull / (2 + 4 * std::abs(pull) / std::max(now.view, 1.f)) : 0;
    const float distance = wanted.offset - pull + give - now.offset;
    dragged_ += distance;
    MoveBy(distance);
    // Otherwise a drag that ends before the next update would look like a move by other code, and
    // its fling would be stopped.
    lastPosition_ = content_->AnchoredPosition();
}

void ScrollRect::OnDragEnd(const PointerEvent& event) {
    dragging_ = false;
    if (!inertia_ || event.cancelled) StopMovement();
}

void ScrollRect::OnWheel(float notches) {
    const Extent extent = Measure();
    velocity_ = 0;
    // Adds to a glide still under way, but aims no further than the ends: at offset 500 of 600, a
    // notch of -1 aims for 660 and leaves 100 to glide.
    wheelLeft_ = std::clamp(extent.offset + wheelLeft_ - notches * kWheelStep, 0.f, extent.range) - extent.offset;
    lastPosition_ = content_->AnchoredPosition();
}

// Only a fling that still visibly moves: a wheel's glide, a list springing back from an end or one that has all but
// stopped may be tapped at once.
bool ScrollRect::HoldsPresses() const {
    return std::abs(velocity_) > kHoldingSpeed;
}

void ScrollRect::PlaceIndicator() {
    if (!indicator_) return;
    const Extent extent = Measure();
    indicator_->SetActive(extent.range > 0);
    if (extent.range <= 0) return;

    const float length = extent.view + extent.range;
    // With view 400, range 600 and offset 150 the visible part is 0.15 to 0.55. Vertical anchors
    // count from the bottom, so they become 0.45 to 0.85. Past an end the clamp shortens the
    // indicator.
    const Vec2 shown = glm::clamp(Vec2(extent.offset, extent.offset + extent.view) / length, 0.f, 1.f);
    if (direction_ == Direction::Vertical) {
        indicator_->SetAnchors({0, 1 - shown.y}, {1, 1 - shown.x});
    } else {
        indicator_->SetAnchors({shown.x, 0}, {shown.y, 1});
    }
}

}  // namespace engine
