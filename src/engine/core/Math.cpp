/*
 * Works out rectangle overlaps and unions, conversions between Euler angles and quaternions, and
 * the shortest turn between two angles.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps the far corner from falling below the near one, so rectangles that do
    // not meet get size zero rather than a negative one: spans 0..1 and 3..4 give 3..3.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float cosX = std::hypot(m[0][1], m[1][1]);
    const float x = std::atan2(-m[2][1], cosX);
    // Edge-on about x, the other two axes coincide; z takes the whole turn.
    if (cosX < 1e-4f) return glm::degrees(Vec3(x, 0, std::atan2(-m[1][0], m[0][0])));
    return glm::degrees(Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

float DeltaAngle(float from, float to) {
    // The remainder is measured from the nearest multiple of 360, so 350 to 10 gives -340 + 360 =
    // 20.
    return std::remainder(to - from, 360.f);
}

}  // namespace engine
