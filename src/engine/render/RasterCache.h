#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/Atlas.h"

namespace engine {

// A sprite or a glyph, rasterised at one size.
struct Raster {
    Region region;
    PixelSize size{0};
    int lastUse = 0;  // the number of rasters made by then
};

// Every raster of the run. Those that a graphic holds stay; of the others, the most recently used stay within a budget.
class RasterCache {
public:
    // Names what a raster shows.
    using Subject = std::uint64_t;

    // The budget, in screenfuls of pixels.
    static constexpr std::int64_t kSpareScreens = 4;

    Subject NewSubject() { return ++lastSubject_; }
    // The sizes at hand.
    std::span<const std::shared_ptr<Raster>> Find(Subject subject) const;
    std::shared_ptr<Raster> Add(Subject subject, FramedBitmap bitmap);
    std::shared_ptr<Raster> Add(Subject subject, const Bitmap& bitmap) { return Add(subject, FramedBitmap(bitmap)); }
    // One white pixel.
    std::shared_ptr<Raster> Plain();

    // Call it after each frame.
    void Trim();
    // Forgets everything; what graphics still hold is then of an earlier generation and must not be drawn.
    void Reset();
    int Generation() const { return generation_; }
    // How many rasters were made in this run.
    int MadeCount() const { return made_; }

private:
    Atlas atlas_;
    std::unordered_map<Subject, std::vector<std::shared_ptr<Raster>>> rasters_;
    std::shared_ptr<Raster> plain_;
    Subject lastSubject_ = 0;
    int generation_ = 0;
    int made_ = 0;
    int madeAtLastTrim_ = 0;
};

}  // namespace engine
