#include "engine/render/Atlas.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace engine {
namespace {

// A region's place in its texture, frame included.
struct Place {
    PixelSize min;
    PixelSize max;

    explicit Place(const Region& region) {
        const Vec2 size(region.texture->size);
        min = PixelSize(glm::round(region.uvTopLeft * size)) - 1;
        max = PixelSize(glm::round((region.uvTopLeft + region.uvSize) * size)) + 1;
    }
    bool Overlaps(const Place& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

Region AddBlank(Atlas& atlas, PixelSize size) {
    return atlas.Add(FramedBitmap(Bitmap{size, std::vector<std::uint32_t>(size.x * size.y)}));
}

std::size_t Pages(const std::vector<Region>& regions) {
    std::set<Texture*> pages;
    for (const Region& region : regions) pages.insert(region.texture.get());
    return pages.size();
}

// Texts come and go glyph by glyph while a few stay: the places of those that went must be used again.
TEST(AtlasTest, PlacesFreedAmongHeldBitmapsAreUsedAgain) {
    Atlas atlas;
    std::vector<Region> held;
    for (int i = 0; i < 20000; ++i) {
        Region region = AddBlank(atlas, {22 + i % 9, 30 + i % 7});
        if (i % 10 == 0) held.push_back(std::move(region));
    }
    // 2,000 bitmaps of about 28 by 36 pixels with their frames fill two pages.
    EXPECT_LE(Pages(held), 3u);
}

// The shelves above one that is still held are given up for bitmaps of any height.
TEST(AtlasTest, EmptiedShelvesTakeBitmapsOfAnotherHeight) {
    Atlas atlas;
    std::vector<Region> low;
    for (int i = 0; i < 2000; ++i) low.push_back(AddBlank(atlas, {30, 10}));
    const Region last = AddBlank(atlas, {10, 10});
    EXPECT_EQ(Pages(low), 1u);
    EXPECT_EQ(last.texture, low.front().texture);
    low.clear();

    std::vector<Region> tall{last};
    for (int i = 0; i < 12; ++i) tall.push_back(AddBlank(atlas, {300, 200}));
    EXPECT_EQ(Pages(tall), 1u);
}

// Bitmaps of every size shared come and go at random; those held never overlap, and the pages they take stay few.
TEST(AtlasTest, HeldBitmapsNeverOverlapAndTakeFewPages) {
    Atlas atlas;
    std::mt19937 random(16);
    std::uniform_int_distribution<int> small(1, 60);
    std::uniform_int_distribution<int> large(60, 382);
    std::vector<Region> held;
    for (int i = 0; i < 6000; ++i) {
        const bool isLarge = random() % 8 == 0;
        const PixelSize size =
            isLarge ? PixelSize(large(random), large(random)) : PixelSize(small(random), small(random));
        Region region = AddBlank(atlas, size);
        const Place place(region);
        ASSERT_GE(glm::min(place.min.x, place.min.y), 0);
        ASSERT_LE(glm::max(place.max.x, place.max.y), Atlas::kPageSize);
        for (const Region& other : held) {
            if (other.texture == region.texture) ASSERT_FALSE(place.Overlaps(Place(other))) << "at " << i;
        }
        held.push_back(std::move(region));
        while (held.size() > 150 || (held.size() > 60 && random() % 2 == 0)) {
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(random() % held.size()));
        }
        if (i % 500 == 499) {
            std::int64_t area = 0;
            for (const Region& region : held) {
                const Place place(region);
                area += std::int64_t{place.max.x - place.min.x} * (place.max.y - place.min.y);
            }
            const double full = static_cast<double>(area) / (Atlas::kPageSize * Atlas::kPageSize);
            EXPECT_LE(static_cast<double>(Pages(held)), 3 * full + 2) << "at " << i;
        }
    }
}

}  // namespace
}  // namespace engine
