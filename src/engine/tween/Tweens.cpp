/*
 * Builds the ready-made tweens out of a few general parts. Start wraps a prepare function in a
 * Motion and gives it to the player; Drive makes that function from a getter, a setter and a
 * formula over start value and progress. DriveTo, DriveAxisTo, Turn and Swing supply the formulas,
 * and most public functions only choose the property. The start value is read when the tween first
 * moves, not when it is made, so a tween placed late in a sequence continues from where the
 * earlier ones left the property.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/tween/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::tween {
namespace {

// The motion is on the player's list from here on; adding it to a sequence later takes it off
// again through isMember.
Tween Start(Handle<Object> target, float seconds, Motion::Prepare prepare) {
    const auto motion = std::make_shared<Motion>(seconds, std::move(prepare));
    motion->target = target;
    Play(motion);
    return Tween(motion);
}

// Exact at both ends.
template <class T>
T Mix(const T& from, const T& to, float t) {
    if (t == 1) return to;
    if constexpr (std::is_same_v<T, Color>) {
        return Lerp(from, to, t);
    } else {
        return from + (to - from) * t;
    }
}

// Sets a property of the target to valueAt(its start value, progress).
template <class Target>
Tween Drive(Handle<Target> target, auto get, auto set, float seconds, auto valueAt) {
    return Start(*target, seconds, [=] {
        // The outer function runs once and fixes the start value; the inner one runs at each step
        // and works from that value, so rounding errors do not add up.
        return [=, from = std::invoke(get, *target)](float t) { std::invoke(set, *target, valueAt(from, t)); };
    });
}

template <class Target, class T>
Tween DriveTo(Handle<Target> target, auto get, auto set, T to, float seconds) {
    // The type of the goal decides the type of the start value too, so the getter's result must
    // convert to it.
    return Drive(target, get, set, seconds, [to](const T& from, float t) { return Mix(from, to, t); });
}

// One coordinate of a vector property; the others stay free for other tweens.
Tween DriveAxisTo(Handle<Node> node, auto get, auto set, int axis, float to, float seconds, bool snap = false) {
    const auto getAxis = [=](const Node& target) { return std::invoke(get, target)[axis]; };
    const auto setAxis = [=](Node& target, float value) {
        // Read afresh at each step, so that changes to the other coordinates in the meantime are
        // kept.
        auto whole = std::invoke(get, target);
        // Only the written value is rounded, not the progress: from 0 to 10, a progress of 0.26
        // writes 3 instead of 2.6.
        whole[axis] = snap ? std::round(value) : value;
        std::invoke(set, target, whole);
    };
    return DriveTo(node, getAxis, setAxis, to, seconds);
}

constexpr auto kSetScale = [](Node& node, Vec3 scale) { node.SetScale(scale); };
constexpr auto kSetRotation = [](Node& node, Vec3 degrees) { node.SetRotation(degrees); };

Tween Turn(Handle<Node> node, auto get, auto set, Vec3 to, float seconds) {
    return Drive(node, get, set, seconds, [to](Vec3 from, float t) {
        // From 350 to 10 the turn is +20, so halfway the angle is 360. The end is set to the given
        // 10 instead of 370, which leaves the property at exactly the requested numbers.
        const Vec3 turn(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
        return t == 1 ? to : from + turn * t;
    });
}

// Swings a property through offsets from its start value and back to rest. Each swing lasts longer than the last.
Tween Swing(Handle<Node> node, auto get, auto set, std::vector<Vec3> offsets, float seconds) {
    // Rest at both ends makes the first swing leave from the start value and the last one return
    // to it, so n offsets give n + 1 swings.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    const auto valueAt = [offsets](auto from, float t) {
        const int swings = static_cast<int>(offsets.size()) - 1;
        // Swing k lasts k shares, which makes n(n + 1)/2 shares in all. With 4 swings there are
        // 10, so t = 0.5 is share 5: less 1 and 2 that leaves 2 of the 3 shares of swing 3. The
        // clamp keeps an overshooting ease inside the list.
        float rest = std::clamp(t, 0.f, 1.f) * static_cast<float>(swings * (swings + 1)) / 2;
        int swing = 1;
        for (; swing < swings && rest > static_cast<float>(swing); ++swing) rest -= static_cast<float>(swing);
        const float progress = ApplyEase(Ease::OutQuad, rest / static_cast<float>(swing));
        // The offsets are Vec3 throughout; the conversion cuts them to two coordinates for a
        // property such as the anchored position.
        return from + decltype(from)(Mix(offsets[swing - 1], offsets[swing], progress));
    };
    // Each swing is eased by itself above, so the whole runs linearly unless the caller sets
    // another ease.
    return Drive(node, get, set, seconds, valueAt).Ease(Ease::Linear);
}

int SwingCount(float seconds, int vibrato) {
    // Two swings are the least that can go out and come back: 10 a second for 0.15 seconds would
    // give 1 and is raised to 2.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

float Decay(int swing, int count) {
    // Falls evenly from 1 at the first swing; with a count of 5 the factors are 1, 0.8, 0.6 and
    // 0.4.
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

std::vector<Vec3> PunchOffsets(Vec3 punch, float seconds, int vibrato, float elasticity) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    offsets.reserve(std::max(count - 1, 0));
    // One offset fewer than swings, as the last swing goes to rest. Odd ones lie on the other side
    // of rest, scaled by the elasticity: punch 1, count 5 and elasticity 0.5 give 1, -0.4, 0.6 and
    // -0.2.
    for (int i = 0; i < count - 1; ++i) offsets.push_back(punch * Decay(i, count) * (i % 2 == 0 ? 1 : -elasticity));
    return offsets;
}

std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    constexpr int kStepsPerSpan = 10;
    // The first and last points stand in for the neighbours they lack, so the curve needs no extra
    // control points.
    const auto at = [&](int i) { return points[std::clamp(i, 0, static_cast<int>(points.size()) - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i + 1 < static_cast<int>(points.size()); ++i) {
        const Vec3 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < kStepsPerSpan; ++step) {
            const float t = static_cast<float>(step) / kStepsPerSpan;
            // A Catmull-Rom span from b to c, with a and d shaping its tangents. It is b at t = 0
            // and tends to c at t = 1, so the curve passes through the given points.
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    // The steps of a span stop at 0.9, so the final point has to be added: 3 points become 21.
    curve.push_back(points.back());
    return curve;
}

Vec3 PointAlong(const std::vector<Vec3>& points, float share) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Measured by length, not by point count, to keep the speed even. With spans of 3 and 1, a
    // share of 0.5 is length 2, two thirds along the first span. A negative share from an ease
    // stays at the first point.
    float rest = length * std::max(share, 0.f);
    for (std::size_t i = 1; i < points.size() && share < 1; ++i) {
        const float span = glm::distance(points[i - 1], points[i]);
        // A span of no length never passes this test, so there is no division by zero.
        if (rest < span) return Mix(points[i - 1], points[i], rest / span);
        rest -= span;
    }
    return points.back();
}

template <class T>
Tween Between(T from, T to, float seconds, std::function<void(T)> apply) {
    // Both ends are given, so nothing is read at the start. There is no target either: unless the
    // caller sets one, the tween does not stop when an object used by apply is destroyed.
    return Start(nullptr, seconds, [=] { return [=](float t) { apply(Mix(from, to, t)); }; });
}

}  // namespace

TweenSequence Sequence(Handle<Object> owner) {
    const auto timeline = std::make_shared<Timeline>();
    // As both target and tag, the owner lets the sequence be found by KillOn and KillTagged alike,
    // and its destruction ends the sequence.
    timeline->target = timeline->tag = owner;
    Play(timeline);
    return TweenSequence(timeline);
}

Tween Move(NodeRef node, Vec3 to, float seconds) {
    return DriveTo(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween MoveLocal(NodeRef node, Vec3 to, float seconds) {
    return DriveTo(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(NodeRef node, float to, float seconds) {
    return DriveAxisTo(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}

Tween MoveLocalY(NodeRef node, float to, float seconds, bool snapToWholeUnits) {
    return DriveAxisTo(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds, snapToWholeUnits);
}

Tween MoveAnchored(NodeRef node, Vec2 to, float seconds) {
    return DriveTo(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween MoveAnchoredX(NodeRef node, float to, float seconds) {
    return DriveAxisTo(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 0, to, seconds);
}

Tween MoveAnchoredY(NodeRef node, float to, float seconds) {
    return DriveAxisTo(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, 1, to, seconds);
}

Tween Path(NodeRef node, std::vector<Vec3> points, float seconds, PathType type) {
    return Start(*node, seconds, [node, type, points = std::move(points)] {
        // Begins where the node is when the tween first moves. Without any points the route is
        // this one position and the node stays there.
        std::vector<Vec3> route{node->WorldPosition()};
        route.insert(route.end(), points.begin(), points.end());
        if (type == PathType::CatmullRom) route = Smoothed(route);
        return [node, route](float t) { node->SetWorldPosition(PointAlong(route, t)); };
    });
}

Tween Resize(NodeRef node, Vec2 to, float seconds) {
    return DriveTo(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween Scale(NodeRef node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween Scale(NodeRef node, Vec3 to, float seconds) {
    return DriveTo(node, &Node::Scale, kSetScale, to, seconds);
}

Tween ScaleX(NodeRef node, float to, float seconds) {
    return DriveAxisTo(node, &Node::Scale, kSetScale, 0, to, seconds);
}

Tween ScaleY(NodeRef node, float to, float seconds) {
    return DriveAxisTo(node, &Node::Scale, kSetScale, 1, to, seconds);
}

Tween Rotate(NodeRef node, Vec3 to, float seconds) {
    return Turn(node, &Node::Rotation, kSetRotation, to, seconds);
}

Tween RotateWorld(NodeRef node, Vec3 to, float seconds) {
    const auto get = [](const Node& target) { return ToEuler(target.WorldRotation()); };
    const auto set = [](Node& target, Vec3 degrees) { target.SetWorldRotation(degrees); };
    return Turn(node, get, set, to, seconds);
}

Tween RotateBy(NodeRef node, Vec3 angles, float seconds) {
    // The angles are not reduced to the shortest way, so 720 makes two full turns.
    return Drive(node, &Node::Rotation, kSetRotation, seconds,
                 [angles](Vec3 from, float t) { return from + angles * t; });
}

Tween Fade(Handle<CanvasGroup> group, float to, float seconds) {
    return DriveTo(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween Fade(Handle<Graphic> graphic, float to, float seconds) {
    return DriveTo(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Tint(Handle<Graphic> graphic, Color to, float seconds) {
    return DriveTo(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fill(Handle<Image> image, float to, float seconds) {
    return DriveTo(image, &Image::Fill, &Image::SetFill, to, seconds);
}

Tween PunchScale(NodeRef node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::Scale, kSetScale, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchPosition(NodeRef node, Vec2 punch, float seconds, int vibrato, float elasticity) {
    // The third coordinate only fits the offsets' type; Swing drops it again.
    return Swing(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition,
                 PunchOffsets({punch, 0}, seconds, vibrato, elasticity), seconds);
}

Tween PunchRotation(NodeRef node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Swing(node, &Node::Rotation, kSetRotation, PunchOffsets(punch, seconds, vibrato, elasticity), seconds);
}

Tween ShakePosition(NodeRef node, Vec2 strength, float seconds, int vibrato, float randomness, bool fadeOut) {
    const int count = SwingCount(seconds, vibrato);
    std::vector<Vec3> offsets;
    // The offsets are drawn when the tween is made, so a tween that loops repeats the same shake.
    float degrees = Random().Range(0.f, 360.f);
    for (int i = 0; i < count - 1; ++i) {
        const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        offsets.emplace_back(direction * strength * (fadeOut ? Decay(i, count) : 1.f), 0);
        // Half a turn sends each jolt roughly opposite to the last, and the random part spreads
        // the directions. With randomness 0 the node shakes along one line.
        degrees += 180 + Random().Range(-randomness, randomness);
    }
    return Swing(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, std::move(offsets), seconds);
}

Tween Value(float from, float to, float seconds, std::function<void(float)> apply) {
    return Between(from, to, seconds, std::move(apply));
}

Tween Value(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
    return Between(from, to, seconds, std::move(apply));
}

}  // namespace engine::tween
