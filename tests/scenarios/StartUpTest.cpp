/*
 * Starts the app with chosen stored settings and reads what start-up wrote back. Both tests stop
 * at the full loading bar, where the day's counts have been settled but the table is not yet up.
 */
#include "core/rules/GameData.h"
#include "engine/storage/Prefs.h"
#include "support/TableTest.h"

namespace spades {
namespace {

class StartUpTest : public test::TableTest {
protected:
    // Returns while the lobby is still shown, so a test can look at the state before the bidding
    // begins.
    void StartToFullBar() {
        Start();
        RunUntil([] { return TextOf("LobbyModule/Percent") == "100%"; }, 1);
    }
};

TEST_F(StartUpTest, AFirstStartRegistersThePlayerAndOpensTheTable) {
    StartToFullBar();
    Shot("start-up");
    EXPECT_EQ(State(), "gameMenu");
    EXPECT_TRUE(GameData::Get().isFirstIn);
    EXPECT_EQ(Prefs::GetInt("IsNewPlayer_Spades"), 1);
    EXPECT_EQ(Prefs::GetInt("is_Invariant_CultureUser_Key_0"), 1);
    EXPECT_EQ(Prefs::GetString("FirstLoginTime_Spades"), "01/31/2027");
    EXPECT_FALSE(GameData::IsPlayingLastGame());
    EXPECT_TRUE(GameData::CanShowShuffleAd());

    AwaitState("chooseBid", 0.2f);
    EXPECT_FALSE(IsShown("LobbyModule"));
}

TEST_F(StartUpTest, OnlyALaterDayResetsTheDaysCounts) {
    // Each row holds the stored login date, the rounds expected to remain of 5, and the logged
    // format errors. Only 01/30, a day before the test's today, clears the count; a future,
    // unreadable or absent date keeps it.
    const std::tuple<const char*, int, int> cases[] = {
        {"01/31/2027", 5, 0}, {"01/30/2027", 0, 0}, {"02/01/2027", 5, 0}, {"yesterday", 5, 1}, {nullptr, 5, 0}};
    for (const auto& [lastLogin, roundsToday, errors] : cases) {
        SCOPED_TRACE(lastLogin ? lastLogin : "none stored");
        Preset({.quickGame = false});
        EditPrefs([login = lastLogin] {
            if (login) {
                Prefs::SetString("LastLoginTime_Spades", login);
            } else {
                Prefs::DeleteKey("LastLoginTime_Spades");
            }
            GameData::SetTodayRoundCount(5);
            GameData::SetHasGiveUpDouble(true);
        });
        StartToFullBar();
        EXPECT_EQ(GameData::TodayRoundCount(), roundsToday);
        EXPECT_EQ(GameData::HasGiveUpDouble(), roundsToday > 0);
        EXPECT_EQ(Prefs::GetString("LastLoginTime_Spades"), "01/31/2027");
        EXPECT_EQ(TakeLog("DateTime Format Error!"), errors);
        Quit();
    }
}

}  // namespace
}  // namespace spades
