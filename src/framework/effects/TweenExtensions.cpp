#include "framework/effects/TweenExtensions.h"

#include "engine/tween/Tweens.h"

namespace spades {
namespace {

constexpr float kSmallestTurn = 0.0001f;

Vec3 CornerInWorld(const Node& node, Corner corner) {
    const bool left = corner == Corner::LeftTop || corner == Corner::LeftBottom;
    const bool top = corner == Corner::LeftTop || corner == Corner::RightTop;
    return node.ToWorld(Vec3(node.Size() * Vec2(left ? -0.5f : 0.5f, top ? 0.5f : -0.5f), 0));
}

}  // namespace

Tween TweenExtensions::DORotateAround(NodeRef target, Vec3 point, Vec3 axis, float angle, float duration) {
    const auto turn = [=, applied = 0.f](float value) mutable {
        target->RotateAround(point, axis, value - std::exchange(applied, value));
    };
    return tween::Value(0.f, angle, duration, turn).Target(target);
}

Tween TweenExtensions::DORotateAround(NodeRef target, Vec3 point, Vec3 angles, float duration) {
    const auto turn = [=, applied = Vec3(0)](Vec3 value) mutable {
        const Vec3 change = value - std::exchange(applied, value);
        for (int i = 0; i < 3; ++i) {
            if (glm::abs(change[i]) > kSmallestTurn)
                target->RotateAround(point, Vec3(i == 0, i == 1, i == 2), change[i]);
        }
    };
    return tween::Value(Vec3(0), angles, duration, turn).Target(target);
}

Tween TweenExtensions::DORotateAroundCorner(NodeRef target, Corner corner, Vec3 axis, float angle, float duration) {
    return DORotateAround(target, CornerInWorld(*target, corner), axis, angle, duration);
}

Tween TweenExtensions::DORotateAroundCorner(NodeRef target, Corner corner, Vec3 angles, float duration) {
    return DORotateAround(target, CornerInWorld(*target, corner), angles, duration);
}

}  // namespace spades
