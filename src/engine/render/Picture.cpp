/*
 * Turns PNG and JPEG bytes into upright RGBA pixels, crops and scales them, and writes them back
 * to either format. Decoding reads the header first, so that the size limits apply before
 * SDL_image sees the bytes, then converts to RGBA32 and turns the result by the header's
 * orientation. Both encoders share one helper, which collects SDL_image's output in a string.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>

#include "engine/render/Bitmap.h"
#include "engine/render/PictureHeader.h"

namespace engine {

namespace {

// The longest side that cairo scales.
constexpr int kMaxSide = 32767;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Orientations 5 to 8 swap the axes, so the result is as wide as the surface is high. The flips
// run along the surface's own axes, before the swap: with 6, a 3 by 2 surface gives a 2 by 3
// picture whose pixel (1, 0) comes from (0, 0), a quarter turn clockwise. The surface must be
// RGBA32, since its rows are read as Color32.
Picture Upright(const SDL_Surface& surface, int orientation) {
    const bool transposed = orientation >= 5;
    const bool flipX = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
    const bool flipY = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
    Picture picture(transposed ? surface.h : surface.w, transposed ? surface.w : surface.h);
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Color32*>(static_cast<const char*>(surface.pixels) +
                                                           static_cast<std::ptrdiff_t>(y) * surface.pitch);
        const int toY = flipY ? surface.h - 1 - y : y;
        for (int x = 0; x < surface.w; ++x) {
            const int toX = flipX ? surface.w - 1 - x : x;
            (transposed ? picture.At(toY, toX) : picture.At(toX, toY)) = row[x];
        }
    }
    return picture;
}

std::string Encode(const Picture& picture, const auto& save) {
    if (picture.IsEmpty()) throw std::runtime_error("an empty picture cannot be encoded");
    // The surface borrows the picture's pixels, and freeing it leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(picture.Pixels().data()), picture.Width(),
                                           picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // The encoders only ask how far they have come.
    sink.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    if (!surface || save(surface.get(), &sink) != 0) throw std::runtime_error(SDL_GetError());
    return bytes;
}

}  // namespace

Picture::Picture(int width, int height, Color32 fill) {
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

std::optional<Picture> Picture::Decode(std::string_view bytes, std::int64_t maxPixels) {
    const std::optional<PictureHeader> header = PictureHeader::Read(bytes);
    if (!header || bytes.size() > INT_MAX) return std::nullopt;
    // The sides are checked first, so their product cannot overflow.
    if (std::max(header->width, header->height) > kMaxSide || header->width * header->height > maxPixels) {
        return std::nullopt;
    }
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    // The conversion makes a new surface, and reset frees the decoded one only after that.
    if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
    return Upright(*surface, header->orientation);
}

Picture Picture::Cropped(int x, int y, int width, int height) const {
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // A rectangle that reaches outside is cut: x = -2 and width = 5 leave columns 0 to 2. Without
    // overlap a side comes out zero or negative, so the constructor leaves the part empty and the
    // loop does not run.
    Picture part(std::min(x + width, width_) - left, std::min(y + height, height_) - top);
    for (int row = 0; row < part.height_; ++row) {
        std::copy_n(&pixels_[static_cast<std::size_t>(top + row) * width_ + left], part.width_, &part.At(0, row));
    }
    return part;
}

Picture Picture::Scaled(int width, int height) const {
    if (IsEmpty() || width <= 0 || height <= 0) return {};
    return Bitmap::From(*this).Scaled({width, height}).ToPicture();
}

std::string Picture::EncodePng() const {
    // The 0 keeps SDL_image from closing the sink, which lives on Encode's stack and has no close
    // function.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Picture::EncodeJpeg(int quality) const {
    return Encode(*this,
                  [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

}  // namespace engine
