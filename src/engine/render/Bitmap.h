#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

using cairo_t = struct _cairo;

namespace engine {

using PixelSize = glm::ivec2;

// Pixels as cairo and the textures hold them: premultiplied 0xAARRGGBB, rows from the top.
struct Bitmap {
    PixelSize size{0};
    std::vector<std::uint32_t> pixels;

    // What the function draws on a transparent ground.
    static Bitmap Draw(PixelSize size, const std::function<void(cairo_t*)>& draw);
    static Bitmap From(const Picture& picture);

    Picture ToPicture() const;
    Bitmap Scaled(PixelSize newSize) const;
    // With the outermost pixels repeated once all round.
    Bitmap Padded() const;
};

// The straight form of a premultiplied colour. Light without cover, which only adds, gets the least cover that holds
// it.
Color32 Unpremultiply(Color32 color);

}  // namespace engine
