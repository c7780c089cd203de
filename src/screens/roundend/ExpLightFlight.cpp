/*
 * Builds the tween sequence for one light: it throbs while moving to a resting height, waits for
 * the pause, then shrinks and fades along a path to the target. The caller gets the sequence back
 * and chains its own ending onto it.
 */
#include "screens/roundend/ExpLightFlight.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/effects/LerpPointPath.h"

namespace spades {

TweenSequence ExpLightFlight::Play(Handle<Image> light) const {
    constexpr float kLongestSettling = 0.85f;
    constexpr float kSwoopTime = 0.6f;
    Node& node = light->GetNode();
    const float settleTime = isLast ? kLongestSettling : Random().Range(0.5f, kLongestSettling);
    const auto settledY = static_cast<float>(Random().Range(8, 15));
    // The path is worked out here, before the light has moved, so it has to start from the place
    // where the light will come to rest, converted to world space to match target.
    const Vec3 settled = node.Parent()->ToWorld({node.LocalPosition().x, settledY, 0});

    node.SetScale(1.f);
    tween::PunchScale(node, Vec3(punch), 2.2f, Random().Range(3, 5), 0);
    return tween::Sequence(light)
        .Then(tween::Scale(node, 1.f, 0.05f))
        .Then(tween::MoveLocalY(node, settledY, settleTime, true))
        .Wait(pause)
        .Then(tween::Scale(node, 0.3f, kSwoopTime).Ease(Ease::InSine))
        .With(tween::Path(node, LerpPointPath::CalMovePath(settled, target), kSwoopTime).Ease(Ease::InSine))
        .With(tween::Fade(light, 0, kSwoopTime).Ease(Ease::InExpo));
}

}  // namespace spades
