/*
 * Checks when a player is dealt better cards, first the chance as plain arithmetic, then the
 * decision from stored streak, rounds and totals.
 */
#include "services/ads/AILevelAndLuckyStrategy.h"

#include "engine/storage/Prefs.h"
#include "progression/profile/PlayerAchievement.h"
#include "support/BareTable.h"

namespace spades {
namespace {

using Lucky = AILevelAndLuckyStrategy;
using FavourableDealTest = test::BareTable;

TEST_F(FavourableDealTest, TheChanceGrowsWithWholeStepsBehindAndWithTheStreak) {
    // The results fit ten for each whole tenth of the second number plus five per streak: 50 / 25
    // = 2 steps, 20 + 10 = 30, while 11 is short of a step of 12.
    EXPECT_EQ(Lucky::LuckyChance(50, 250, 2), 30);
    EXPECT_EQ(Lucky::LuckyChance(60, 120, 0), 50);
    EXPECT_EQ(Lucky::LuckyChance(11, 120, 0), 0);
    EXPECT_EQ(Lucky::LuckyChance(50, 0, 1), 5);
}

TEST_F(FavourableDealTest, AfterFourRoundsOnlyASideThatIsBehindIsHelped) {
    Prefs::SetInt("LosingStreakCount_Key", 20);
    Lucky::Init();
    Game().totals = {{{.points = 40}, {.points = 40}, {.points = 0}, {.points = 41}}};

    BeginGame(GameMode::Part);
    PlayerAchievement::GetInstance().Of(GameMode::Solo).totalRoundsCounts = 3;
    EXPECT_TRUE(Lucky::IsDealLuckyCard());
    // Rounds of the modes add up, 3 + 1 = 4, and now the even 40 to 40 gets no help.
    PlayerAchievement::GetInstance().Of(GameMode::Comp).totalRoundsCounts = 1;
    EXPECT_FALSE(Lucky::IsDealLuckyCard());
    BeginGame(GameMode::Solo);
    EXPECT_TRUE(Lucky::IsDealLuckyCard());

    Lucky::SetLosingStreakCount(0);
    EXPECT_FALSE(Lucky::IsDealLuckyCard());
    EXPECT_EQ(Prefs::GetInt("LosingStreakCount_Key", -1), 0);
}

}  // namespace
}  // namespace spades
