#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
}

namespace spades {

// A light of experience throbs, settles, and after a pause swoops into the bar.
struct ExpLightFlight {
    // In world space.
    Vec3 target{0};
    float punch = 1;
    float pause = 0;
    // The last light takes the longest time to settle; the others take a random one.
    bool isLast = false;

    TweenSequence Play(Handle<Image> light) const;
};

}  // namespace spades
