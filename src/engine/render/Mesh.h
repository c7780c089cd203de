#pragma once

#include <array>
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

// The product of two channels, with 255 standing for 1.
constexpr std::uint8_t MultiplyChannels(int a, int b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color32 operator*(Color32 x, Color32 y) {
    return {MultiplyChannels(x.r, y.r), MultiplyChannels(x.g, y.g), MultiplyChannels(x.b, y.b),
            MultiplyChannels(x.a, y.a)};
}

inline constexpr std::array kQuadIndices{0, 1, 2, 2, 3, 0};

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
    // The corners go round the quad.
    void AddQuad(const std::array<Vertex, 4>& corners);
    Rect Bounds() const;
};

}  // namespace engine
