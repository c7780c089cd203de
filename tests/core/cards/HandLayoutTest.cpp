/*
 * Checks where cards lie for a given count and width, mostly through the distances between
 * neighbours, which Gaps takes from a layout. Fan runs from left to right and Spread from right to
 * left, hence the negative gaps there. The column and row layouts are checked by single positions.
 */
#include "core/cards/HandLayout.h"

#include <gmock/gmock.h>

namespace spades {
namespace {

constexpr float kTolerance = 0.02f;

std::vector<float> Gaps(const HandLayout& layout) {
    std::vector<float> gaps;
    for (std::size_t i = 1; i < layout.size(); ++i) gaps.push_back(layout[i].x - layout[i - 1].x);
    return gaps;
}

// Pointwise also compares lengths, so a list of gaps fixes the number of cards too.
auto Near(std::vector<float> expected) {
    return testing::Pointwise(testing::FloatNear(kTolerance), expected);
}

TEST(HandLayoutTest, TheFanIsCentredAndNoWiderThanTheArc) {
    const HandArc arc(1080);
    const HandLayout full = arc.Fan(13);
    EXPECT_THAT(Gaps(full), Near(std::vector(12, 70.38f)));
    EXPECT_THAT((std::vector{full[6].x, full[6].y, full[0].y}), Near({540, -135.9f, -160.9f}));
    EXPECT_NEAR(arc.Tilt(full[0].x), 6.78f, kTolerance);
    EXPECT_NEAR(arc.Tilt(full[12].x), -6.78f, kTolerance);

    // The arc is 12 * 70.38 = 844.56 wide; four gaps could take 211.14 each, but a gap stops at
    // 147.15.
    EXPECT_THAT(Gaps(arc.Fan(5)), Near(std::vector(4, 147.15f)));
    EXPECT_NEAR(arc.Fan(5)[2].x, 540, kTolerance);
    EXPECT_EQ(arc.Fan(1), (HandLayout{{540, -140, 0}}));
    EXPECT_TRUE(arc.Fan(0).empty());
}

TEST(HandLayoutTest, ThePlayableRunIsSpreadAndTheRestPacked) {
    const HandArc arc(1080);
    constexpr float p = -49.05f, w = -134.37f, widest = -147.15f;
    // Each playable card has the wide gap on its right: nine packed gaps take 9 * 49.05 = 441.45
    // and leave 403.11, which is 134.37 for each of the three.
    EXPECT_THAT(Gaps(arc.Spread(5, 3, 5)), Near({p, p, p, p, w, w, w, p, p, p, p, p}));
    // Room is left over, and the packed cards share it.
    EXPECT_THAT(Gaps(arc.Spread(6, 2, 0)),
                Near({widest, -116.235f, -116.235f, -116.235f, -116.235f, -116.235f, -116.235f}));
    EXPECT_THAT(Gaps(arc.Spread(1, 1, 2)), Near({widest, widest, widest}));
    EXPECT_THAT(Gaps(arc.Spread(0, 13, 0)), Near(std::vector(12, -70.38f)));
    EXPECT_NEAR(arc.Spread(0, 1, 0).at(0).x, 540, kTolerance);
    EXPECT_TRUE(arc.Spread(0, 0, 0).empty());
}

TEST(HandLayoutTest, TheComputerHandsAreCentredLines) {
    const HandLayout column = ColumnLayout(13, 796.2f);
    EXPECT_THAT((std::vector{column[0].x, column[0].y, column[12].y}), Near({150, -97.5f, -697.5f}));
    const HandLayout row = RowLayout(2, 796.2f);
    EXPECT_THAT((std::vector{row[0].x, row[1].x, row[0].y}), Near({315.4f, 511.6f, -150}));
    // A lone card takes the row's centre, (315.4 + 511.6) / 2.
    EXPECT_NEAR(RowLayout(1, 796.2f).at(0).x, 413.5f, kTolerance);
}

}  // namespace
}  // namespace spades
