#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A value over time, linear between its keys and level beyond them. In a template: "0:0 0.25:1 1:1".
struct Curve {
    std::vector<Vec2> keys;  // (time, value), by rising time

    // 1 for a curve without keys, so that an unset factor changes nothing.
    float At(float time) const;
};

}  // namespace engine
