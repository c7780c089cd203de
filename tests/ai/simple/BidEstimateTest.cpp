#include "ai/simple/BidEstimate.h"

#include <gtest/gtest.h>

#include "ai/SimulatedTable.h"

namespace {

TEST(BidEstimateTest, ValuesHonoursAndLengthAndKnowsANil) {
    const struct {
        const char* hand;
        float tricks;
        int bid;
    } cases[]{
        {"s14 s13 s9 s5 s3 h14 h13 h7 c12 c4 c2 d8 d6", 5.7f, 6},
        {"s3 h9 h8 h4 h2 c10 c6 c5 c3 c2 d9 d7 d2", 0.3f, 0},
        // A high spade or a side honour rules the nil out.
        {"s9 h9 h8 h4 h2 c10 c6 c5 c3 c2 d9 d7 d2", 0.3f, 1},
        {"s3 h11 h8 h4 h2 c10 c6 c5 c3 c2 d9 d7 d2", 0.3f, 1},
        // Halves go to the even neighbour.
        {"h14 h8 h4 h2 c14 c6 c5 c3 c2 d13 d9 d7 d2", 2.5f, 2},
        {"h14 h8 h4 h2 c10 c6 c5 c3 c2 d13 d9 d7 d2", 1.5f, 2},
        // Two voids, but one spade to trump with.
        {"s2 h14 h10 h9 h8 h7 h6 h5 h4 h3 h2 h11 h12", 1.3f, 1},
        {"s14 s13 s12 s11 s10 s9 s8 s7 s6 s5 s4 s3 s2", 13, 13},
    };
    for (const auto& [hand, tricks, bid] : cases) {
        const spades::BidEstimate estimate(test::SetOf(hand));
        EXPECT_NEAR(estimate.SeniorBidNumber(), tricks, 1e-5) << hand;
        EXPECT_EQ(estimate.Bid(), bid) << hand;
    }
}

}  // namespace
