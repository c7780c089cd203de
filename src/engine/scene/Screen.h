#pragma once

#include "engine/core/Math.h"

namespace engine {

// The picture's area in pixels, side bars not counted. World space is scaled so that the reference size just fits it.
class Screen {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);

    static float PixelsPerUnit();
    // Pixels count from the top left corner, y down.
    static Vec2 ToWorld(Vec2 pixel);
    static Vec2 ToPixels(Vec2 world);
};

}  // namespace engine
