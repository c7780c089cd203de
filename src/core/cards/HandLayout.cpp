#include "core/cards/HandLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace spades {

namespace {

// Between each end of the arc and the edge of the canvas.
constexpr float kMargin = 0.6f * kCardWidth;
// How far the middle of the arc rises above its ends.
constexpr float kRise = 25;
constexpr float kWidestGap = 0.75f * kCardWidth;
constexpr float kNarrowestGap = 0.25f * kCardWidth;
constexpr float kLastCardY = -140;

// Side by side while they fit into the length, then overlapping, and centred in it.
HandLayout Line(int count, float length, Vec2 origin, Vec2 direction) {
    const float room = length - kCardWidth;
    const float step = count > 1 ? std::min(kCardWidth, room / (count - 1)) : kCardWidth;
    const float start = (room - step * (count - 1)) / 2;
    HandLayout layout;
    for (int i = 0; i < count; ++i) layout.emplace_back(origin + direction * (start + i * step), 0);
    return layout;
}

}  // namespace

HandArc::HandArc(float canvasWidth)
    : centre_(canvasWidth / 2), chord_(canvasWidth - 2 * kMargin), radius_(kRise / 2 + chord_ * chord_ / (8 * kRise)) {}

HandLayout HandArc::Fan(int count) const {
    if (count == 1) return {{centre_, kLastCardY, 0}};

    const float step = std::min(kWidestGap, chord_ / (count - 1));
    const float left = centre_ - step * (count - 1) / 2;
    HandLayout layout;
    for (int i = 0; i < count; ++i) layout.push_back(PointAt(left + i * step));
    return layout;
}

HandLayout HandArc::Spread(int before, int spread, int after) const {
    // Every spread card has a wide gap to its right, unless it ends the hand.
    return Spread(before, spread, after, spread > 0 && after == 0 ? spread - 1 : spread);
}

HandLayout HandArc::Spread(int before, int spread, int after, int wideGaps) const {
    const int count = before + spread + after;
    const int packedGaps = count - 1 - wideGaps;
    float wide = kWidestGap;
    float packed = kWidestGap;
    if (wideGaps * kWidestGap + packedGaps * kNarrowestGap > chord_) {
        packed = kNarrowestGap;
        if (wideGaps > 0) wide = (chord_ - packedGaps * packed) / wideGaps;
    } else if ((count - 1) * kWidestGap >= chord_ && packedGaps > 0) {
        packed = (chord_ - wideGaps * wide) / packedGaps;
    }

    HandLayout layout(count);
    float x = centre_ - (wideGaps * wide + packedGaps * packed) / 2;
    for (int i = 0; i < count; ++i) {
        layout[count - 1 - i] = PointAt(x);
        x += i >= before && i < before + spread ? wide : packed;
    }
    return layout;
}

float HandArc::Tilt(float x) const {
    return -glm::degrees(std::asin((x - centre_) / radius_));
}

Vec3 HandArc::PointAt(float x) const {
    const float offset = x - centre_;
    return {x, std::sqrt(radius_ * radius_ - offset * offset) - radius_ - kCardHeight / 2, 0};
}

HandLayout ColumnLayout(int count, float areaHeight) {
    return Line(count, areaHeight, {150, -97.5f}, {0, -1});
}

HandLayout RowLayout(int count, float areaWidth) {
    return Line(count, areaWidth, {113.5f, -150}, {1, 0});
}

}  // namespace spades
