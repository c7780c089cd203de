#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Clamped, and rounded half to even.
    static Color32 From(const Color& color);
    bool operator==(const Color32&) const = default;
};

struct Vertex {
    Vec3 position{0};  // in the node's local space
    Color32 color;
    Vec2 uv{0};   // 0..1 across the sprite, v up
    Vec2 uv1{0};  // spare, for effects
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    // Vertices bottom left, top left, top right, bottom right.
    void AddQuad(Vec2 posMin, Vec2 posMax, Color32 color, Vec2 uvMin, Vec2 uvMax);
};

}  // namespace engine
