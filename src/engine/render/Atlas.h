#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// A texture as the scene sees it. The renderer keeps the real one for as long as this lives.
struct Texture : std::enable_shared_from_this<Texture> {
    struct Patch {
        PixelSize at;
        Bitmap bitmap;
    };

    explicit Texture(PixelSize pixels) : size(pixels) {}

    PixelSize size;
    // What the renderer has yet to upload, oldest first.
    std::vector<Patch> patches;
};

// A bitmap with its outermost pixels repeated once all round, which keeps the filter from reaching into a neighbour.
// Framing copies every pixel, so the raster workers do it rather than the frame that takes the bitmap in.
struct FramedBitmap {
    FramedBitmap() = default;
    explicit FramedBitmap(const Bitmap& bitmap) : framed(bitmap.Padded()) {}

    PixelSize Size() const { return framed.size - 2; }

    Bitmap framed;
};

// A bitmap's place in a texture, which is its own for as long as a copy of this lives.
struct Region {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<void> lease;
    Vec2 uvTopLeft{0};
    Vec2 uvSize{0};
};

// Packs small bitmaps into the shelves of shared pages, so that most of a frame is drawn from one texture. The place of
// a bitmap that nothing holds any longer is taken by the next that fits there; a shelf left empty takes bitmaps of any
// height, and a page is freed once nothing on it is left.
class Atlas {
public:
    static constexpr int kPageSize = 1024;

    Region Add(FramedBitmap bitmap);

private:
    struct Span {
        int x = 0;
        int width = 0;
        std::weak_ptr<void> lease;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        // From left to right.
        std::vector<Span> spans;

        // Forgets the bitmaps that nothing holds, and tells whether any is left.
        bool Holds();
        // Where a bitmap that wide would go, if it fits.
        std::optional<int> FindGap(int width) const;
    };
    struct Page {
        std::weak_ptr<Texture> texture;
        std::vector<Shelf> shelves;

        // The shelf, and its corner there.
        std::optional<std::pair<Shelf*, PixelSize>> FindRoom(PixelSize size);
    };

    // Gives the region a texture, and returns its corner there.
    PixelSize Reserve(PixelSize size, Region& region);

    std::vector<Page> pages_;
};

}  // namespace engine
