#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace spades {

enum class Corner { LeftTop, RightTop, LeftBottom, RightBottom };

// Tweens that turn a node, and with it its position, about a world point. Angles are in degrees.
struct TweenExtensions {
    static Tween DORotateAround(NodeRef target, Vec3 point, Vec3 axis, float angle, float duration);
    // About the world's x, y and z axes in turn.
    static Tween DORotateAround(NodeRef target, Vec3 point, Vec3 angles, float duration);

    // About the place where the corner is at the call.
    static Tween DORotateAroundCorner(NodeRef target, Corner corner, Vec3 axis, float angle, float duration);
    static Tween DORotateAroundCorner(NodeRef target, Corner corner, Vec3 angles, float duration);
};

}  // namespace spades
