#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine

// Making tweens, and ending them in bulk. Times are in seconds, angles in degrees.
namespace engine::tween {

// The owner, if any, is the sequence's target and its tag.
TweenSequence Sequence(Handle<Object> owner = nullptr);

// In world space.
Tween Move(NodeRef node, Vec3 to, float seconds);
Tween MoveLocal(NodeRef node, Vec3 to, float seconds);
Tween MoveLocalX(NodeRef node, float to, float seconds);
Tween MoveLocalY(NodeRef node, float to, float seconds, bool snapToWholeUnits = false);
Tween MoveAnchored(NodeRef node, Vec2 to, float seconds);
Tween MoveAnchoredX(NodeRef node, float to, float seconds);
Tween MoveAnchoredY(NodeRef node, float to, float seconds);

enum class PathType { Linear, CatmullRom };
// From where the node is through the world points, at an even speed before easing.
Tween Path(NodeRef node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear);

// Of the size delta.
Tween Resize(NodeRef node, Vec2 to, float seconds);
Tween Scale(NodeRef node, float to, float seconds);
Tween Scale(NodeRef node, Vec3 to, float seconds);
Tween ScaleX(NodeRef node, float to, float seconds);
Tween ScaleY(NodeRef node, float to, float seconds);

// Each angle takes the shortest way.
Tween Rotate(NodeRef node, Vec3 to, float seconds);
Tween RotateWorld(NodeRef node, Vec3 to, float seconds);
// By these angles, which may exceed a full turn.
Tween RotateBy(NodeRef node, Vec3 angles, float seconds);

Tween Fade(Handle<CanvasGroup> group, float to, float seconds);
Tween Fade(Handle<Graphic> graphic, float to, float seconds);
Tween Tint(Handle<Graphic> graphic, Color to, float seconds);
Tween Fill(Handle<Image> image, float to, float seconds);

// Springs out by `punch` and swings back to rest: `vibrato` swings a second (two at least), overshooting the rest
// value by the share `elasticity`.
Tween PunchScale(NodeRef node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(NodeRef node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(NodeRef node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
// Jolts to and fro, each jolt turned by up to `randomness` degrees, and ends where it began.
Tween ShakePosition(NodeRef node, Vec2 strength, float seconds, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// Anything else.
Tween Value(float from, float to, float seconds, std::function<void(float)> apply);
Tween Value(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);

// "On" means the tweens whose target is the node or one of its components. Members of sequences are not looked at, and
// tweens that the callbacks start meanwhile are left running.
void KillOn(NodeRef node);
void CompleteOn(NodeRef node);
bool IsRunningOn(NodeRef node);
void KillTagged(Handle<Object> tag);
void CompleteTagged(Handle<Object> tag);
bool IsRunningTagged(Handle<Object> tag);
void KillAll();
void CompleteAll();

// For the frame loop.
void Update();
// Ends everything without a callback.
void DropAll();

}  // namespace engine::tween
