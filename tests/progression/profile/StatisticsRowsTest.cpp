/*
 * Checks the texts that StatisticsRows makes for each widget from a mode's figures and the number
 * of rounds won, for a new player and for chosen figures.
 */
#include "progression/profile/StatisticsRows.h"

#include <gtest/gtest.h>

namespace spades {
namespace {

TEST(StatisticsRowsTest, ANewPlayerHasOnlyStreaksOfZero) {
    for (const auto& [widget, text] : StatisticsRows({}, 0)) {
        EXPECT_EQ(text, widget.ends_with("Streak#") || widget == "Shurouts#" ? "0" : "-") << widget;
    }
}

TEST(StatisticsRowsTest, SharesAndAverages) {
    const ModeStatistics figures{.lastFiveGames = "WLL",
                                 .totalGamesCounts = 16,
                                 .winGamesCounts = 1,
                                 .totalRoundsCounts = 4,
                                 .bidsMeets = 2,
                                 .teamBidsMeets = 4,
                                 .totalNilCounts = 1,
                                 .highScore = 0,
                                 .averageScore = -4938};
    // 1/16 and 4/16 are exact halves when rounded, 6.25% and 0.25, and must round up. BidsMet
    // leaves out the nil round: 2 of 3. averageScore holds a sum: -4938 / 4 = -1234.5. The newest
    // game comes first.
    const std::pair<const char*, const char*> expected[] = {
        {"Last5Game#", "L L W "},  {"GameWon#", "1(6.3%)"},  {"RoundWon#", "3(75.0%)"},
        {"NilInfo#", "0(0.0%)"},   {"BidsMet#", "2(66.7%)"}, {"TeamBidsMet#", "4(100.0%)"},
        {"AverageRounds#", "0.3"}, {"HighScore#", "0"},      {"AverageScore#", "-1,234.5"},
    };
    const auto rows = StatisticsRows(figures, 3);
    for (const auto& [widget, text] : expected) EXPECT_EQ(rows.at(widget), text) << widget;
}

}  // namespace
}  // namespace spades
