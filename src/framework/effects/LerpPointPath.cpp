#include "framework/effects/LerpPointPath.h"

namespace spades {

std::vector<Vec3> LerpPointPath::CalMovePath(Vec3 startPos, Vec3 endPos) {
    const Vec3 control{endPos.x, startPos.y, endPos.z};
    std::vector<Vec3> path;
    for (int i = 1; i <= PathCount; ++i) {
        const float t = static_cast<float>(i) / PathCount;
        path.push_back(glm::mix(glm::mix(startPos, control, t), glm::mix(control, endPos, t), t));
    }
    return path;
}

}  // namespace spades
