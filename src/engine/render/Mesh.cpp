/*
 * Converts colours to bytes and builds triangle meshes whose indices count from the mesh's first
 * vertex.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color32 Color32::From(const Color& color) {
    // 0.5 gives 127.5 and so 128; 2 is clamped to 1 and gives 255.
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lrint(std::clamp(value, 0.f, 1.f) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(Vec2 posMin, Vec2 posMax, Color32 color, Vec2 uvMin, Vec2 uvMax) {
    AddQuad({{{{posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y}},
              {{posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y}},
              {{posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y}},
              {{posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y}}}});
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    // Taken before the corners go in: with 4 vertices present, the new quad's indices are 4 5 6 6
    // 7 4.
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    for (const int corner : kQuadIndices) indices.push_back(first + corner);
}

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, since starting from zero would stretch the box to the origin.
    // Depth is ignored.
    Vec2 min = vertices.front().position;
    Vec2 max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    return Rect::FromCorners(min, max);
}

}  // namespace engine
