/*
 * Keeps the picture's size in pixels and converts between pixels and world units, whose origin is
 * the picture's centre. SetSize also fits the scene's root to the new size.
 */
#include "engine/scene/Screen.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Pixels {
    int width = Screen::kReferenceWidth;
    int height = Screen::kReferenceHeight;
};

Vec2 SizeInPixels() {
    return {Screen::Width(), Screen::Height()};
}

constexpr Vec2 kFlipY{1, -1};

}  // namespace

int Screen::Width() {
    return PerRun<Pixels>().width;
}

int Screen::Height() {
    return PerRun<Pixels>().height;
}

void Screen::SetSize(int width, int height) {
    // At least 1, so that PixelsPerUnit is never zero when divided by.
    PerRun<Pixels>() = {std::max(width, 1), std::max(height, 1)};
    // The extent that fits exactly must not come out a rounding error short of the reference.
    scene::Root().SetSizeDelta(glm::max(SizeInPixels() / PixelsPerUnit(), Vec2(kReferenceWidth, kReferenceHeight)));
    // Going from 1080x1920 to 540x960 leaves the root's size as it was, so its setter would report
    // nothing.
    scene::MarkChanged();
}

float Screen::PixelsPerUnit() {
    const Vec2 ratio = SizeInPixels() / Vec2(kReferenceWidth, kReferenceHeight);
    // The tighter side decides: 1080x2400 gives min(1, 1.25) = 1, and the root becomes 1080x2400.
    return std::min(ratio.x, ratio.y);
}

Vec2 Screen::ToWorld(Vec2 pixel) {
    // At 1080x1920, pixel (0, 0) becomes (-540, 960).
    return (pixel - SizeInPixels() / 2.f) * kFlipY / PixelsPerUnit();
}

Vec2 Screen::ToPixels(Vec2 world) {
    return world * kFlipY * PixelsPerUnit() + SizeInPixels() / 2.f;
}

}  // namespace engine
