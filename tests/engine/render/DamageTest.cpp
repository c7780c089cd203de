/*
 * Checks which parts of the screen must be painted again. Changes compares two lists of drawn
 * items and gives the damaged region, DamageRegion merges rectangles, and DamageHistory adds up
 * the regions of recent frames for a buffer that was last shown some frames ago. Areas stand for
 * the regions in most checks, so the items are placed to make each outcome a distinct sum.
 */
#include "engine/render/Damage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

const Rect kScreen{0, 0, 100, 100};

DrawnItem Item(std::uint64_t serial, Rect bounds) {
    return {.serial = serial, .fade = {}, .clip = kScreen, .bounds = bounds};
}

TEST(DamageTest, EachChangeDamagesItsOldAndNewPlaceOnly) {
    const DrawnItem still = Item(1, {0, 0, 10, 10});
    const DrawnItem low = Item(2, {50, 50, 20, 20});
    const DrawnItem high = Item(3, {60, 60, 20, 20});
    // The copy keeps its serial, so only the comparison of the fade can reveal this change.
    DrawnItem faded = low;
    faded.fade = {128, 128, 128, 128};
    const struct {
        const char* what;
        std::vector<DrawnItem> before;
        std::vector<DrawnItem> now;
        float area;
    } cases[] = {
        {"nothing", {still, low}, {still, low}, 0},
        {"moved, so painted again", {still, low}, {still, Item(4, {80, 0, 10, 10})}, 400 + 100},
        {"faded", {still, low}, {still, faded}, 400},
        {"gone", {still, low}, {still}, 400},
        {"appeared", {still}, {still, low}, 400},
        {"swapped with an overlapping one", {still, low, high}, {still, high, low}, 400},
    };
    // A moved item costs its old 20 by 20 and its new 10 by 10 place, 500 in all. For the swap,
    // repainting one of the two items is enough, hence 400 and not the area of both.
    for (const auto& [what, before, now, area] : cases) {
        EXPECT_EQ(Changes(before, now).Area(), area) << what;
    }
}

TEST(DamageTest, RegionsMergeWhatMeetsAndStayFew) {
    DamageRegion region;
    // The rectangle spans 0.5 to 9.5 and grows outwards to whole pixels, 0 to 10.
    region.Add({0.5f, 0.5f, 9, 9});
    EXPECT_EQ(region.Rectangles(), std::vector<Rect>{Rect(0, 0, 10, 10)});
    // It only shares the edge x = 10 with the first, which is enough to merge.
    region.Add({10, 0, 10, 10});
    EXPECT_EQ(region.Rectangles(), std::vector<Rect>{Rect(0, 0, 20, 10)});
    // These squares lie 30 apart and never meet, so the limit forces merges that may cover more
    // than the 280 added, but never less.
    for (int i = 0; i < 20; ++i) region.Add({30.f * i, 50, 2, 2});
    EXPECT_LE(region.Rectangles().size(), DamageRegion::kMostRectangles);
    EXPECT_GE(region.Area(), 200 + 20 * 4);
}

TEST(DamageTest, ABufferMissesTheFramesSinceItWasShown) {
    DamageHistory history;
    EXPECT_FALSE(history.Since(1));
    // An empty optional notes a frame that was drawn whole, past which no region can be given.
    history.Note(std::nullopt);
    DamageRegion first;
    first.Add({0, 0, 10, 10});
    history.Note(first);
    DamageRegion second;
    second.Add({50, 50, 10, 10});
    history.Note(second);
    EXPECT_EQ(history.Since(1)->Area(), 100);
    EXPECT_EQ(history.Since(2)->Area(), 200);
    EXPECT_FALSE(history.Since(3)) << "the whole picture was drawn three frames ago";
    EXPECT_FALSE(history.Since(0)) << "an unknown age";
}

}  // namespace
}  // namespace engine
