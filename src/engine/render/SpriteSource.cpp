/*
 * Finds or makes the raster with which a sprite is drawn at a given size on the screen. IdealSize
 * turns that size into the raster wished for, and Nearest searches what the run's RasterCache
 * holds for this source. The methods on top differ in how far a raster may be from the ideal and
 * in what happens when none fits: SharpRaster makes one at once, SharpRasterSoon asks the workers,
 * and the others answer null.
 */
#include "engine/render/SpriteSource.h"

#include <cmath>
#include <limits>

#include "engine/core/PerRun.h"
#include "engine/render/RasterWorkers.h"

namespace engine {

namespace {

// Filtering blurs a raster that is turned or lies between pixels, unless it has pixels to spare. Backgrounds and other
// large pictures go without: they would take too long to make.
constexpr float kOversampling = 1.75f;
constexpr float kLargestOversampledArea = 360 * 360;

bool IsOversampled(Vec2 pixels) {
    return pixels.x * pixels.y <= kLargestOversampledArea;
}

class PictureSource : public SpriteSource {
public:
    explicit PictureSource(const Picture& picture) : bitmap_(Bitmap::From(picture)) {}

    Vec2 Size() const override { return bitmap_.size; }

private:
    Bitmap Rasterise(PixelSize size) const override { return bitmap_.Scaled(size); }
    // Enlarging the bitmap would add no detail, so its own size is the limit, within the general
    // one.
    Vec2 FullDetail() const override { return glm::min(Size(), SpriteSource::FullDetail()); }

    Bitmap bitmap_;
};

}  // namespace

SpriteSource::SpriteSource() : subject_(PerRun<RasterCache>().NewSubject()) {}

// For 100x100 pixels the ideal is 175x175, and sides from 140 to 220 will do. Without oversampling
// there is little to spare, so 1000 pixels need at least 970.
std::shared_ptr<Raster> SpriteSource::FindSharp(Vec2 pixels) const {
    const Vec2 ideal = IdealSize(pixels);
    return IsOversampled(pixels) ? Nearest(ideal, 0.8f, 1.26f) : Nearest(ideal, 0.97f, 2.f);
}

std::shared_ptr<Raster> SpriteSource::SharpRaster(Vec2 pixels) const {
    auto raster = FindSharp(pixels);
    return raster ? raster : Keep(FramedBitmap(Rasterise(IdealSize(pixels))));
}

// shared_from_this needs a source that a shared_ptr owns, as those from the Make functions are.
std::shared_ptr<Raster> SpriteSource::SharpRasterSoon(Vec2 pixels) const {
    auto raster = FindSharp(pixels);
    // Asking for the size settles a trimmed picture's extent on this thread.
    if (!raster && Size() != Vec2(0)) PerRun<RasterWorkers>().Request(shared_from_this(), IdealSize(pixels));
    return raster;
}

std::shared_ptr<Raster> SpriteSource::AnyRaster(Vec2 pixels) const {
    return Nearest(IdealSize(pixels), 0, std::numeric_limits<float>::max());
}

std::shared_ptr<Raster> SpriteSource::Keep(FramedBitmap bitmap) const {
    return PerRun<RasterCache>().Add(subject_, std::move(bitmap));
}

// Oversampled sizes may fall to 0.4 of the ideal, which is 0.7 raster pixels to a screen pixel: 70
// for 100.
std::shared_ptr<Raster> SpriteSource::PassableRaster(Vec2 pixels) const {
    const float leastRatio = IsOversampled(pixels) ? 0.7f / kOversampling : 0.6f;
    return Nearest(IdealSize(pixels), leastRatio, std::numeric_limits<float>::max());
}

// Each side is clamped by itself, so the shape can change: a 64x64 picture drawn at 200x50 wants
// 350x88 and gets 64x64.
Vec2 SpriteSource::IdealSize(Vec2 pixels) const {
    return glm::clamp(glm::round(pixels * (IsOversampled(pixels) ? kOversampling : 1)), Vec2(1), FullDetail());
}

// Both sides must keep within the limits. Of those that do, the smallest sum of deviations wins:
// for an ideal of 100x100, 90x100 (0.1) beats 120x120 (0.4).
std::shared_ptr<Raster> SpriteSource::Nearest(Vec2 ideal, float leastRatio, float greatestRatio) const {
    const std::shared_ptr<Raster>* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (const auto& raster : PerRun<RasterCache>().Find(subject_)) {
        const Vec2 ratio = Vec2(raster->size) / ideal;
        if (std::min(ratio.x, ratio.y) < leastRatio || std::max(ratio.x, ratio.y) > greatestRatio) continue;
        const float distance = std::abs(ratio.x - 1) + std::abs(ratio.y - 1);
        if (distance < least) {
            least = distance;
            // Points into the list that Find gives, which must outlast the loop.
            nearest = &raster;
        }
    }
    return nearest ? *nearest : nullptr;
}

std::shared_ptr<SpriteSource> MakePictureSource(const Picture& picture) {
    return std::make_shared<PictureSource>(picture);
}

}  // namespace engine
