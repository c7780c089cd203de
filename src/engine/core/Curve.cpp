/*
 * Samples a curve between the first key later than the time and the key before it: halfway from
 * value 0 to 1 gives 0.5.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Curve::At(float time) const {
    if (keys.empty()) return 1;
    const auto next = std::ranges::find_if(keys, [time](Vec2 key) { return key.x > time; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    const Vec2 last = *(next - 1);
    return std::lerp(last.y, next->y, (time - last.x) / (next->x - last.x));
}

}  // namespace engine
