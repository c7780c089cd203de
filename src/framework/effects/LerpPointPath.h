#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/Prelude.h"

namespace spades {

struct LerpPointPath {
    static constexpr int PathCount = 10;

    // A curve that leaves sideways and arrives vertically. The start is left out; the last point is the end.
    static std::vector<Vec3> CalMovePath(Vec3 startPos, Vec3 endPos);
};

using Utils = LerpPointPath;

}  // namespace spades
