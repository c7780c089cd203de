/*
 * Checks how players are put into experiment groups and what is reported about it. The tests write
 * a stored group or fix the clock, call a strategy's Init as the game would for a new or a
 * returning player, and then read back the preferences, the strategy's flags and the reports. The
 * fixture collects the reports in order by subscribing to the experiment requests.
 */
#include <gmock/gmock.h>

#include "engine/storage/Prefs.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/Experiment.h"
#include "services/experiments/GameThemeStrategy.h"
#include "services/experiments/ShuffleStrategy.h"
#include "services/experiments/UndoStrategy.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using testing::ElementsAre;

class ExperimentsTest : public test::EngineTest {
protected:
    ExperimentsTest() {
        experiment::Requests::Get().report.Subscribe([this](const experiment::Report& report) {
            // Keeps the name and the value of the first parameter. A report without parameters is
            // its name alone.
            reports.push_back(report.name + (report.parameters.empty() ? "" : "=" + report.parameters[0].second));
        });
    }
    // Runs before the base destructor, which fails the test on messages above plain log level that
    // are still in the log.
    ~ExperimentsTest() override { TakeLog("[FirebaseLog]"); }

    std::vector<std::string> reports;
};

TEST_F(ExperimentsTest, StoredGroupsStayAndEverybodyElseGetsTheAppliedOnes) {
    // A new player is assigned a group whatever is stored, and so is a returning one with 0. The
    // other stored values stay, even -1. Banner groups 2 and 5 use the new banner; undo groups 2
    // and 4 have the video undo.
    const struct {
        bool isNew;
        int stored, banner, undo;
        bool newBanner, videoUndo;
    } cases[]{
        {true, 1, 5, 4, true, true},  {false, 0, 5, 3, true, false},  {false, 1, 1, 1, false, false},
        {false, 2, 2, 2, true, true}, {false, 3, 3, 3, false, false}, {false, -1, -1, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1}", c.isNew, c.stored));
        Prefs::SetInt("Key_BannerStrategy", c.stored);
        Prefs::SetInt("Key_UndoStrategy", c.stored);
        BannerStrategy::Init_v12301(c.isNew);
        UndoStrategy::Init_v120705(c.isNew);
        EXPECT_EQ(Prefs::GetInt("Key_BannerStrategy"), c.banner);
        EXPECT_EQ(Prefs::GetInt("Key_UndoStrategy"), c.undo);
        EXPECT_EQ(BannerStrategy::GameModuleName(), c.newBanner ? "GameModule_NewBanner" : "GameModule");
        EXPECT_EQ(UndoStrategy::Get().isUnodoADUser, c.videoUndo);
        BannerStrategy::LogRoundEnd();
    }
    // LogRoundEnd ran in all six cases, yet a single report came out, and it has no parameters.
    EXPECT_THAT(reports, ElementsAre("exp_banner2_round_A"));
}

TEST_F(ExperimentsTest, NobodyIsAssignedTheAlternativeSetWhichHasOneTable) {
    Prefs::SetInt("GameThemeUserType_Spades", 2);
    GameThemeStrategy::Init_V11300(false);
    EXPECT_FALSE(GameThemeStrategy::Get().isNewThemeUser);

    // Set by hand, since Init does not assign it even for a stored 2. The theme's module then
    // replaces the banner's instead of being combined with it.
    GameThemeStrategy::Get().isNewThemeUser = true;
    BannerStrategy::Init_v12301(true);
    EXPECT_EQ(GameThemeStrategy::GetModuleStr(BannerStrategy::GameModuleName()), "GameModule_NewTheme");
}

TEST_F(ExperimentsTest, TheReDealGroupIsDrawnBeforeItsEndDateAndReportsOnceADay) {
    Time::FixClock(MakeDate(2026, 4, 29));
    ShuffleStrategy::Init(true);
    EXPECT_FALSE(ShuffleStrategy::Get().isTestUser);

    // The last hour of 28 April still draws a group, while 29 April above does not.
    Time::FixClock(MakeDate(2026, 4, 28) + std::chrono::hours(23));
    ShuffleStrategy::Init(true);
    ShuffleStrategy::Init(false);
    EXPECT_EQ(Prefs::GetString("Key_ShuffleStrategy_Date_Start"), "639129312000000000");
    // Just 25 hours after the draw, but two calendar dates later, so the report says 2. The second
    // call on the same day adds nothing.
    Time::FixClock(MakeDate(2026, 4, 30));
    ShuffleStrategy::Init(false);
    ShuffleStrategy::Init(false);
    EXPECT_THAT(reports, ElementsAre("Shuffle_Total_Experiment =Normal User",
                                     "Shuffle_Total_Experiment =" + ShuffleStrategy::UserGroupString(),
                                     "Retained_Experiment=0", "Retained_Experiment=2"));
}

}  // namespace
}  // namespace spades
