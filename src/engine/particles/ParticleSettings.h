/*
 * Holds the settings of a particle system as plain data with defaults, filled by Load and read
 * while particles are emitted, moved and drawn. A range with equal ends gives a fixed value.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"

namespace engine {

class Fields;

// Each particle draws its own value from between the two.
struct FloatRange {
    float min = 0;
    float max = 0;
};

// A particle system's fields; ParticleSystem.h describes them.
struct ParticleSettings {
    enum class Shape { Point, Circle, Ring, Box };
    enum class Space { Local, World };

    bool playOnEnable = false;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    float rate = 0;
    std::vector<Vec2> bursts;  // (time, count)
    int max = 500;

    Shape shape = Shape::Point;
    Vec2 shapeSize{0};
    Vec2 shapeScale{1};
    Vec2 shapePosition{0};
    Space space = Space::Local;

    FloatRange lifetime{1, 1};
    FloatRange speed;
    FloatRange size{20, 20};
    FloatRange rotation;
    FloatRange spin;
    FloatRange flutter;
    // In degrees. When empty, a particle flies along the random heading that also placed it in a
    // round shape.
    std::optional<FloatRange> direction;
    // Height over width. When empty, the sprite's own proportions are used.
    std::optional<float> aspect;
    bool align = false;
    float gravity = 0;
    float drag = 0;

    Color startColor;
    Color startColor2;
    std::vector<Color> colors;
    Curve sizeCurve;
    Curve alphaCurve;

    void Load(const Fields& fields);
};

}  // namespace engine
