/*
 * Checks that forecasting the end of a game leaves the totals and the winner alone, while the real
 * check records the winner.
 */
#include "core/scoring/FinishGameManger.h"

#include "support/BareTable.h"

namespace spades {
namespace {

using FinishGameMangerTest = test::BareTable;

TEST_F(FinishGameMangerTest, TheForecastChangesNothingHoweverOftenItIsAsked) {
    BeginGame(GameMode::Part);
    // The assignment sets the totals and also yields the copy that is compared after the
    // forecasts.
    const SideTotals before = Game().totals = {{{.points = 160}, {.points = 150}}};
    for (int seat = 1; seat < kSeatCount; ++seat) Seat(seat).bidNumber = Seat(seat).getCardTrick = 4;
    // These rules allow no blind nil, so it counts as a plain one.
    Seat(kUserSeat).isBlindNil = true;

    const auto finish = FinishGameManger::Instance();
    for (int time = 0; time < 2; ++time) {
        // Side 0 would have 160 + 40 = 200 against 150 + 80 = 230, so it wins only if the bonus
        // for the nil is counted.
        EXPECT_EQ(finish->PreCalculatePoint(), (GameOutcome{.gameEnd = true, .playerWin = true}));
        EXPECT_EQ(FinishGameManger::Get().sides, (SideResults{{{0, -1, 40}, {0, 0, 80}}}));
    }
    EXPECT_EQ(Game().totals, before);
    EXPECT_FALSE(finish->CheckGameEnd());
    EXPECT_FALSE(Game().playerWin);

    Game().totals[0].points = 250;
    EXPECT_TRUE(finish->CheckGameEnd());
    EXPECT_TRUE(Game().playerWin);
}

}  // namespace
}  // namespace spades
