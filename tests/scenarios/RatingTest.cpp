/*
 * Checks when the rating dialog may appear and what each way of leaving it reports and stores. The
 * rule test calls RateStrategy directly with made-up game counts, and the score board test reaches
 * the dialog by finishing a round. The others load it themselves between Open and AwaitClosed:
 * Open discards earlier analytics events, so AwaitClosed returns just what the dialog reported.
 */
#include <gmock/gmock.h>

#include "core/rules/GameController.h"
#include "engine/storage/Prefs.h"
#include "framework/ui/UIManager.h"
#include "platform/Platform.h"
#include "platform/local/LocalServices.h"
#include "progression/profile/PlayerAchievement.h"
#include "services/experiments/GameThemeStrategy.h"
#include "services/rating/RateStrategy.h"
#include "support/TableTest.h"

namespace spades {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RatingTest : public test::TableTest {
protected:
    void SetUp() override {
        StartGame({.quickGame = false});
        AwaitBidBoard();
    }

    // Over another dialog, which a second pop of the back stack would take off.
    void Open() {
        // On an empty stack Back brings up the quit dialog, the one entry AwaitClosed expects to
        // be left.
        if (BackStack().empty()) Back();
        StepSeconds(0.5f);
        UIManager::GetInstance().LoadModule(GameThemeStrategy::GetModuleStr("RateDialog"), CanvasType::UICanvas);
        TakeEvents("analytics");
    }

    // Gives what was reported.
    std::string AwaitClosed() {
        AwaitGone("Stars", 2.5f);
        // The extra three seconds give a late store answer time to arrive. If it closed something
        // again, the quit dialog would be missing from the back stack.
        StepSeconds(3);
        EXPECT_THAT(BackStack(), ElementsAre("QuitGameModule"));
        std::string answers;
        // Answers are joined without a separator, so a dialog that reports twice fails the
        // comparison with a single answer.
        for (const auto& event : TakeEvents("analytics")) answers += event.name + ":" + event.details.at("para_1");
        return answers;
    }

    static void Deploy(const char* key, const char* value) { platform::Platform::Get().deployment.Set(key, value); }
};

TEST_F(RatingTest, TheRuleWantsTwoGamesThenAStreakOrSixMoreAndFromTheThirdTimeAnHour) {
    // Sets the number of games and the last result, asks the rule, and closes the dialog if it
    // came up, so that the next call does not find the old one still shown.
    const auto showsAfter = [this](int game, bool won) {
        PlayerAchievement::GetInstance().Current().totalGamesCounts = game;
        Rules().playerWin = won;
        RateStrategy::TryShowRateDialog(true);
        if (!IsShown("RateDialog")) return false;
        Back();
        StepSeconds(1);
        return true;
    };
    const auto passAnHour = [] { Time::FixClock(Time::Now() + std::chrono::hours(1)); };

    EXPECT_FALSE(showsAfter(1, true));
    EXPECT_FALSE(showsAfter(2, false));
    EXPECT_TRUE(showsAfter(2, true));
    EXPECT_THAT(Prefs::GetString(RateStrategy::LastShowRateDialogTime_Key), testing::StartsWith("6393698"));
    EXPECT_FALSE(showsAfter(3, true));
    // The loss at game 4 breaks the run of wins, so the win at 5 is not enough and the second
    // dialog comes at 6.
    EXPECT_FALSE(showsAfter(4, false));
    EXPECT_FALSE(showsAfter(5, true));
    EXPECT_TRUE(showsAfter(6, true));
    // The clock has not moved on, so even game 12, six after the last dialog, is refused. Game 13
    // passes once the hour is over.
    for (const int game : {7, 8, 12}) EXPECT_FALSE(showsAfter(game, true));
    for (const int game : {13, 19, 25, 31}) {
        passAnHour();
        EXPECT_TRUE(showsAfter(game, true)) << game;
    }
    passAnHour();
    // Six dialogs have been shown by now, at games 2, 6, 13, 19, 25 and 31. Neither another hour
    // nor the many games since bring a seventh.
    EXPECT_FALSE(showsAfter(99, true));

    // With the count back at zero the limit on dialogs no longer applies, which leaves the rated
    // flag as the reason for the refusal.
    RateStrategy::SetShowRateCount(0);
    RateStrategy::SetHasRated();
    EXPECT_FALSE(showsAfter(100, true));
}

TEST_F(RatingTest, TheScoreBoardOfAWonSecondGameAsksInBothScreenSets) {
    for (const bool alternative : {false, true}) {
        Quit();
        // Each screen set starts with an empty data folder, so the first dialog does not count
        // against the second. The game has to quit before the folder goes at the end of the pass.
        const test::TempFolder fresh;
        options.dataFolder = fresh.Path();
        options.alternativeScreens = alternative;
        // With 900 points already, this round ends the game. Together with the one game set below,
        // that makes the second game the rule asks for.
        StartGame({.totals = SideTotals{{{.points = 900}}}});
        PlayerAchievement::GetInstance().Current().totalGamesCounts = 1;
        PlayRound();
        if (!alternative) AwaitScoreBoard();
        Tap("Stars/Star2");
        StepSeconds(0.2f);
        Shot(alternative ? "rate-alternative" : "rate-board");
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
        Tap("Buttons/Cancel");
        AwaitGone("Stars");
        EXPECT_EQ(RateStrategy::GetShowRateCount(), 1);
        Quit();
    }
}

TEST_F(RatingTest, StarsWaitForTheIntroAndCancellingTellsWhetherAnyWereChosen) {
    Open();
    StepSeconds(1.2f);
    Shot("rate-intro");
    StepSeconds(0.5f);
    // About 1.7 seconds after loading the stars are still locked; they must open within the next
    // 0.3.
    EXPECT_FALSE(IsTappable("Star1"));
    AwaitTappable("Star1", 0.3f);
    Tap("Star1");
    StepSeconds(0.2f);
    Shot("rate-two");
    // Stars are numbered from 0, so tapping Star1 chooses two: Lit1 is on and Lit2 is off.
    EXPECT_TRUE(IsShown("Lit1") && !IsShown("Lit2"));
    EXPECT_EQ(TextOf("CancelText"), "Cancel");
    Tap("RateDialog/Cancel");
    EXPECT_EQ(AwaitClosed(), "Popover_Rate:Cancel");

    Open();
    AwaitTappable("Star1");
    Shot("rate-none");
    EXPECT_FALSE(IsShown("Lit0") || IsShown("RateDialog/Feedback"));
    Tap("RateDialog/Cancel");
    EXPECT_EQ(AwaitClosed(), "Popover_Rate:notnow");

    Open();
    Back();
    // The back key closes the dialog without any report, unlike the cancel button, which sends
    // "Cancel" with stars chosen and "notnow" without.
    EXPECT_EQ(AwaitClosed(), "");
    EXPECT_FALSE(RateStrategy::GetHasRated());
}

TEST_F(RatingTest, FiveStarsCloseItOnceHoweverTheStoreAnswers) {
    using Store = platform::LocalStoreReview;
    Deploy("storeUrl", "https://store.example/?id=");
    const std::string page = "https://store.example/?id=spades";
    const struct {
        float delay;
        Store::Answer request, launch;
        // The store review opens only if the request brings no error and some info. An error, an
        // empty answer or a refused launch opens the web page instead. An answer after 0.95
        // seconds is still used, but one after 3 seconds opens nothing.
        std::vector<std::string> opened;
    } cases[] = {
        {0.1f, {"", "info"}, {}, {"store review"}},
        {0.95f, {"", "info"}, {}, {"store review"}},
        {0.1f, {"NoStore"}, {}, {page}},
        {0.1f, {}, {}, {page}},
        {0.1f, {"", "info"}, {"Refused"}, {page}},
        {3, {"NoStore"}, {}, {}},
    };
    for (const auto& [delay, request, launch, opened] : cases) {
        Store::Get().delay = delay;
        Store::Get().toRequest = request;
        Store::Get().toLaunch = launch;
        // Open bypasses the rule in RateStrategy, so the rated flag left by the first row does not
        // keep the later rows from showing the dialog.
        Open();
        Tap("Star4");
        EXPECT_EQ(AwaitClosed(), "Popover_Rate:5 stars");
        EXPECT_EQ(TakeNames("open"), opened);
    }
    EXPECT_EQ(TakeLog("launchFlowOperation: Refused"), 1);
    EXPECT_TRUE(RateStrategy::GetHasRated());
}

// Without a support address the draft is left for the user to address, and is handed over all the same.
TEST_F(RatingTest, FeedbackCountsAsRatedOnceTheMailIsHandedOver) {
    for (const char* address : {"", "help@spades.example"}) {
        Deploy("supportAddress", address);
        // Without this the second pass would find the flag already set by the first, and the last
        // check would prove nothing.
        Prefs::DeleteKey("HasRateApp_Key");
        Open();
        Tap("Star2");
        Tap("RateDialog/Feedback");
        EXPECT_EQ(AwaitClosed(), "Popover_Rate:Feedback");
        const auto mails = TakeEvents("mail");
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].details.at("to"), address);
        EXPECT_THAT(mails[0].details.at("body"), HasSubstr("\nApp Version:2.0.0\n"));
        EXPECT_TRUE(RateStrategy::GetHasRated());
    }
}

}  // namespace
}  // namespace spades
