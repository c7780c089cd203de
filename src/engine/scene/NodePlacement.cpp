/*
 * Places nodes in the scene tree. Each setter here ends in Change, which marks the node and
 * everything below it stale; size and world matrix are worked out again by Refresh when next asked
 * for. Positions are stored relative to an anchor point in the parent, so the local and world
 * setters convert to that form first.
 */
#include <array>
#include <glm/trigonometric.hpp>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

void Node::Change(auto& field, const auto& value) {
    if (field == value) return;
    field = value;
    Invalidate();
    if (activeInScene_) scene::MarkChanged();
}

// Everything below a stale node is stale already.
void Node::Invalidate() {
    // Counts in stamp_ only the step from fresh to stale, so several changes before the next
    // Refresh raise it once.
    if (std::exchange(stale_, true)) return;
    ++stamp_;
    for (const auto& child : children_) child->Invalidate();
}

void Node::Refresh() const {
    // Asking the parent for its size refreshes a stale parent first, so a fresh node never hangs
    // below a stale one. With anchors 0 to 1, a parent 1080 wide and a delta of -40, the width is
    // 1040.
    size_ = sizeDelta_ + (parent_ ? parent_->Size() * (anchorMax_ - anchorMin_) : Vec2(0));

    Mat4 local = rotation_ == Vec3(0) ? Mat4(1) : glm::mat4_cast(FromEuler(rotation_));
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(LocalPosition(), 1);
    world_ = parent_ ? parent_->WorldMatrix() * local : local;
    stale_ = false;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void Node::SetPivot(Vec2 pivot) {
    Change(pivot_, pivot);
}

void Node::SetAnchoredPosition(Vec2 position) {
    Change(anchoredPosition_, position);
}

void Node::SetSizeDelta(Vec2 size) {
    Change(sizeDelta_, size);
}

Vec2 Node::Size() const {
    if (stale_) Refresh();
    return size_;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The offsets run from the anchors to the lower and upper corners. Offsets (10, 20) and (-30,
    // -40) with a centred pivot give a size delta of (-40, -60) and a position of (-10, -10). The
    // current pivot is used, so set it beforehand.
    SetSizeDelta(max - min);
    SetAnchoredPosition(glm::mix(min, max, pivot_));
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    Vec2 min = ToWorld({local.Min(), 0});
    Vec2 max = min;
    // Under rotation any corner can be the outermost, so all four are compared.
    for (const Vec2 corner : {local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec2 world = ToWorld({corner, 0});
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Rect::FromCorners(min, max);
}

// The point of the parent that the anchored position is measured from.
Vec2 Node::AnchorPoint() const {
    if (!parent_) return Vec2(0);
    // Measured from the parent's pivot: with both anchors at 1, a parent pivot of 0.5 and a width
    // of 200, this is 100.
    return (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_) * parent_->Size();
}

Vec3 Node::LocalPosition() const {
    return {AnchorPoint() + anchoredPosition_, depth_};
}

void Node::SetLocalPosition(Vec3 position) {
    SetAnchoredPosition(Vec2(position) - AnchorPoint());
    Change(depth_, position.z);
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetScale(Vec3 scale) {
    Change(scale_, scale);
}

Vec3 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void Node::SetRotation(Vec3 degrees) {
    Change(rotation_, degrees);
}

Quat Node::WorldRotation() const {
    return parent_ ? parent_->WorldRotation() * FromEuler(rotation_) : FromEuler(rotation_);
}

void Node::SetWorldRotation(Quat rotation) {
    SetRotation(ToEuler(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation));
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    // The axis may have any length but zero.
    const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetWorldPosition(point + turn * (WorldPosition() - point));
    SetWorldRotation(turn * WorldRotation());
}

Vec3 Node::ToLocal(Vec3 world) const {
    // Undoes position, rotation and scale in that order, the reverse of how Refresh applies them,
    // starting from the topmost ancestor.
    Vec3 local = (parent_ ? parent_->ToLocal(world) : world) - LocalPosition();
    if (rotation_ != Vec3(0)) local = glm::inverse(FromEuler(rotation_)) * local;
    // An axis scaled to zero has no inverse; it gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

}  // namespace engine
