#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/Prelude.h"

namespace spades {

inline constexpr float kCardWidth = 196.2f;
inline constexpr float kCardHeight = 271.8f;

// Anchored positions in a hand's area; z is 0.
using HandLayout = std::vector<Vec3>;

// The user's hand: a shallow arc across the bottom of the canvas.
class HandArc {
public:
    explicit HandArc(float canvasWidth);

    // Evenly spaced, from left to right.
    HandLayout Fan(int count) const;
    // From left to right the hand shows `before` packed, `spread` wide and `after` packed cards. Listed right to left.
    HandLayout Spread(int before, int spread, int after) const;
    // The same, with the gaps sized as if that many of them were wide.
    HandLayout Spread(int before, int spread, int after, int wideGaps) const;
    // In degrees, anticlockwise.
    float Tilt(float x) const;

private:
    Vec3 PointAt(float x) const;

    float centre_;
    float chord_;
    float radius_;
};

// The hands at the sides, from the top down, in an area of that height.
HandLayout ColumnLayout(int count, float areaHeight);
// The hand opposite, from left to right, in an area of that width.
HandLayout RowLayout(int count, float areaWidth);

}  // namespace spades
