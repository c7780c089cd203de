#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Markup.h"
#include "engine/render/RasterCache.h"

namespace engine {

// What a sprite is made of.
class SpriteSource : public std::enable_shared_from_this<SpriteSource> {
public:
    static constexpr int kLargestRaster = 4094;

    SpriteSource();
    virtual ~SpriteSource() = default;

    virtual Vec2 Size() const = 0;
    virtual Vec4 Border() const { return Vec4(0); }

    // A raster that looks sharp on that many screen pixels; made now if there is none.
    std::shared_ptr<Raster> SharpRaster(Vec2 pixels) const;
    // The same, but if there is none it is left to the workers and the answer is null.
    std::shared_ptr<Raster> SharpRasterSoon(Vec2 pixels) const;
    // The nearest in size of those at hand, or null.
    std::shared_ptr<Raster> AnyRaster(Vec2 pixels) const;
    // One that will do while the size is changing, or null.
    std::shared_ptr<Raster> PassableRaster(Vec2 pixels) const;

    // Any thread may call this, once Size has been asked.
    virtual Bitmap Rasterise(PixelSize size) const = 0;
    std::shared_ptr<Raster> Keep(FramedBitmap bitmap) const;

protected:
    // More pixels than these show no more detail.
    virtual Vec2 FullDetail() const { return Vec2(kLargestRaster); }

private:
    Vec2 IdealSize(Vec2 pixels) const;
    std::shared_ptr<Raster> FindSharp(Vec2 pixels) const;
    std::shared_ptr<Raster> Nearest(Vec2 ideal, float leastRatio, float greatestRatio) const;

    RasterCache::Subject subject_;
};

// Fills the placeholders of an SVG file's text. Throws AssetError.
std::shared_ptr<SpriteSource> MakeSvgSource(const std::filesystem::path& file, const std::string& text,
                                            const MarkupParameters& parameters);
std::shared_ptr<SpriteSource> MakePictureSource(const Picture& picture);

}  // namespace engine
