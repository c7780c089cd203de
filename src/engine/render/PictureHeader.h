#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// What a PNG or JPEG file says of itself ahead of its pixels.
struct PictureHeader {
    std::int64_t width = 0;
    std::int64_t height = 0;
    // As Exif counts: 1 is upright, 2 to 4 are mirrored or upside down, 5 to 8 lie on a side.
    int orientation = 1;

    static std::optional<PictureHeader> Read(std::string_view bytes);
};

}  // namespace engine
