#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Pixels in memory, with straight alpha. Rows and rectangles count from the top left corner.
class Picture {
public:
    // A few bytes can claim any size, so larger pictures are refused before they are decoded.
    static constexpr std::int64_t kMaxPixels = 64'000'000;

    Picture() = default;
    Picture(int width, int height, Color32 fill = {0, 0, 0, 0});

    // PNG or JPEG; a JPEG is turned upright as its camera noted. Empty when it is anything else, broken or too large.
    static std::optional<Picture> Decode(std::string_view bytes, std::int64_t maxPixels = kMaxPixels);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }
    Color32& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Color32 At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<Color32> Pixels() { return pixels_; }
    std::span<const Color32> Pixels() const { return pixels_; }

    // The part of the rectangle that lies inside the picture.
    Picture Cropped(int x, int y, int width, int height) const;
    Picture Scaled(int width, int height) const;

    // These throw std::runtime_error for an empty picture.
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 75) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
