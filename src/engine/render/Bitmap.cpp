/*
 * Draws, scales and frames premultiplied bitmaps, and converts them from and to straight pictures.
 * Draw and Scaled let cairo work directly on a bitmap's own pixels through SurfaceOver, while the
 * conversions and Padded go over the pixels themselves.
 */
#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Cairo has no read-only surface; a source's pixels are never written.
Surface SurfaceOver(const Bitmap& bitmap) {
    // The surface borrows the pixels, so the bitmap must outlive it and its vector must not be
    // reallocated meanwhile.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.size.x, bitmap.size.y,
                                                bitmap.size.x * 4),
            cairo_surface_destroy};
}

}  // namespace

Bitmap Bitmap::Draw(PixelSize size, const std::function<void(cairo_t*)>& draw) {
    // The zeros are the transparent ground.
    Bitmap bitmap{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.x) * size.y)};
    const Surface surface = SurfaceOver(bitmap);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    draw(context.get());
    // Cairo may hold drawing back, so it is flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    return bitmap;
}

Bitmap Bitmap::From(const Picture& picture) {
    Bitmap bitmap{{picture.Width(), picture.Height()}, std::vector<std::uint32_t>(picture.Pixels().size())};
    std::ranges::transform(picture.Pixels(), bitmap.pixels.begin(), [](Color32 straight) {
        const Color32 c = straight * Color32{straight.a, straight.a, straight.a, 255};
        // Opaque red becomes 0xFFFF0000, and red at alpha 128 becomes 0x80800000.
        return std::uint32_t{c.a} << 24 | c.r << 16 | c.g << 8 | c.b;
    });
    return bitmap;
}

Picture Bitmap::ToPicture() const {
    Picture picture(size.x, size.y);
    std::ranges::transform(pixels, picture.Pixels().begin(), [](std::uint32_t pixel) {
        const auto channel = [=](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
        return Unpremultiply({channel(16), channel(8), channel(0), channel(24)});
    });
    return picture;
}

Bitmap Bitmap::Scaled(PixelSize newSize) const {
    if (newSize == size) return *this;
    const Surface source = SurfaceOver(*this);
    return Draw(newSize, [&](cairo_t* context) {
        // The scale must be set before the source, which keeps the transformation in force when it
        // is set.
        cairo_scale(context, 1.0 * newSize.x / size.x, 1.0 * newSize.y / size.y);
        cairo_set_source_surface(context, source.get(), 0, 0);
        // Without this the filter would blend the edges with the transparency outside the source.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        cairo_paint(context);
    });
}

Bitmap Bitmap::Padded() const {
    Bitmap padded{size + 2, {}};
    padded.pixels.reserve(static_cast<std::size_t>(padded.size.x) * padded.size.y);
    for (int y = -1; y <= size.y; ++y) {
        // Rows -1 and size.y are clamped to the first and last, so a single row "a b" becomes
        // three rows "a a b b". At least one pixel each way is needed.
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(std::clamp(y, 0, size.y - 1)) * size.x;
        padded.pixels.push_back(row[0]);
        padded.pixels.insert(padded.pixels.end(), row, row + size.x);
        padded.pixels.push_back(row[size.x - 1]);
    }
    return padded;
}

Color32 Unpremultiply(Color32 color) {
    // No channel exceeds this alpha, so no quotient passes 255. Light of 100, 50, 0 with alpha 0
    // becomes 255, 128, 0 with alpha 100.
    const std::uint8_t alpha = std::max({color.r, color.g, color.b, color.a});
    if (alpha == 0 || color.a == 255) return color;
    const auto straight = [=](int channel) { return static_cast<std::uint8_t>((channel * 255 + alpha / 2) / alpha); };
    return {straight(color.r), straight(color.g), straight(color.b), alpha};
}

}  // namespace engine
