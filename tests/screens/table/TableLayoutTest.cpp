/*
 * Checks the layout's arithmetic on plain numbers, with no scene.
 */
#include "screens/table/TableLayout.h"

#include <gtest/gtest.h>

namespace spades {
namespace {

TEST(TableLayoutTest, ThePartnerMovesDownOnlyForADeepNotch) {
    struct Case {
        float inset, seatY, handY;
    };
    // From an inset of 65 the seat stands at -(inset + 190), so 100 gives -290; the hand follows
    // -(inset + 20) there but stops at -200.
    for (const Case& c : {Case{0, -255, -45}, Case{65, -255, -85}, Case{100, -290, -120}, Case{250, -440, -200}}) {
        const auto layout = TableLayout::For(c.inset, 0, 0);
        EXPECT_EQ(layout.partnerSeatY, c.seatY) << c.inset;
        EXPECT_EQ(layout.partnerHandY, c.handY) << c.inset;
    }
}

TEST(TableLayoutTest, TheBottomRisesByWhatTheTemplateHasNoRoomFor) {
    EXPECT_EQ(TableLayout::For(0, 150, TableLayout::kBannerRoom).lift, 0);
    // The room comes to 200 here: 260 - 200 = 60.
    EXPECT_EQ(TableLayout::For(0, 260, TableLayout::kBannerRoom).lift, 60);
    EXPECT_EQ(TableLayout::For(0, 48, 0).lift, 48);
}

}  // namespace
}  // namespace spades
