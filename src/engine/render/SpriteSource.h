#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Markup.h"
#include "engine/render/RasterCache.h"

namespace engine {

// What a sprite is made of.
class SpriteSource {
public:
    static constexpr int kLargestRaster = 4094;

    SpriteSource();
    virtual ~SpriteSource() = default;

    virtual Vec2 Size() const = 0;
    virtual Vec4 Border() const { return Vec4(0); }

    // A raster that looks sharp on that many screen pixels; made now if there is none.
    std::shared_ptr<Raster> SharpRaster(Vec2 pixels) const;
    // One that will do while the size is changing, or null.
    std::shared_ptr<Raster> PassableRaster(Vec2 pixels) const;

    virtual Bitmap Rasterise(PixelSize size) const = 0;

protected:
    // More pixels than these show no more detail.
    virtual Vec2 FullDetail() const { return Vec2(kLargestRaster); }

private:
    Vec2 IdealSize(Vec2 pixels) const;
    std::shared_ptr<Raster> Nearest(Vec2 ideal, float leastRatio, float greatestRatio) const;

    RasterCache::Subject subject_;
};

// Fills the placeholders of an SVG file's text. Throws AssetError.
std::shared_ptr<SpriteSource> MakeSvgSource(const std::filesystem::path& file, const std::string& text,
                                            const MarkupParameters& parameters);
std::shared_ptr<SpriteSource> MakePictureSource(const Picture& picture);

}  // namespace engine
