/*
 * Keeps rasters by subject, in several sizes each, and shares them with their users through
 * shared_ptr. The reference count tells whether a raster is in use; Trim reads it to drop the
 * least recently used spare ones, with the count of rasters made as its clock.
 */
#include "engine/render/RasterCache.h"

#include <algorithm>

#include "engine/scene/Screen.h"

namespace engine {

// The span points into the cache, so an Add for the same subject, a Trim or a Reset may invalidate
// it.
std::span<const std::shared_ptr<Raster>> RasterCache::Find(Subject subject) const {
    const auto found = rasters_.find(subject);
    if (found == rasters_.end()) return {};
    return found->second;
}

std::shared_ptr<Raster> RasterCache::Add(Subject subject, FramedBitmap bitmap) {
    ++made_;
    const PixelSize size = bitmap.Size();
    return rasters_[subject].emplace_back(std::make_shared<Raster>(Raster{atlas_.Add(std::move(bitmap)), size}));
}

std::shared_ptr<Raster> RasterCache::Plain() {
    if (!plain_) plain_ = Add(NewSubject(), {{1, 1}, {0xffffffff}});
    return plain_;
}

void RasterCache::Trim() {
    if (made_ == madeAtLastTrim_) return;
    madeAtLastTrim_ = made_;

    std::vector<std::shared_ptr<Raster>*> spare;
    for (auto& [subject, sizes] : rasters_) {
        for (std::shared_ptr<Raster>& raster : sizes) {
            // Only the cache holds it. The plain raster does not get here, as plain_ holds it too.
            if (raster.use_count() == 1) {
                spare.push_back(&raster);
            } else {
                raster->lastUse = made_;
            }
        }
    }
    std::ranges::sort(spare, std::greater{}, [](const auto* raster) { return (*raster)->lastUse; });
    std::int64_t pixels = 0;
    for (std::shared_ptr<Raster>* raster : spare) {
        pixels += std::int64_t{(*raster)->size.x} * (*raster)->size.y;
        // The total never shrinks, so once it is over the budget, all that were used longer ago go
        // too. Slots are emptied here and erased later, which keeps the pointers in `spare` valid.
        if (pixels > kSpareScreens * Screen::Width() * Screen::Height()) raster->reset();
    }
    for (auto& [subject, sizes] : rasters_) std::erase(sizes, nullptr);
    std::erase_if(rasters_, [](const auto& entry) { return entry.second.empty(); });
}

void RasterCache::Reset() {
    atlas_ = {};
    rasters_.clear();
    plain_.reset();
    ++generation_;
}

}  // namespace engine
