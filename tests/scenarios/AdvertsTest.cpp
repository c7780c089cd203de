/*
 * Plays the card game with a local advert SDK and a loopback web server, and checks which adverts
 * come up, what a watched video pays and what is reported. A scenario stores preferences or files
 * and sets beforeBoot first, because the game takes them in while it starts, and then taps its way
 * through bids and tricks. Results are read from named event channels such as "advert" and
 * "analytics". Reading a channel empties it, so a scenario often clears one just before the step
 * it judges.
 */
#include <gmock/gmock.h>

#include "core/rules/GameData.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/storage/Prefs.h"
#include "framework/storage/PlayPrefConstant.h"
#include "platform/Platform.h"
#include "platform/local/LocalAdSdk.h"
#include "services/ads/ADClient.h"
#include "services/ads/GameStrategyManager.h"
#include "services/attribution/AdjustLogManger.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/ShuffleStrategy.h"
#include "services/experiments/UndoStrategy.h"
#include "services/rating/RateStrategy.h"
#include "support/LoopbackServer.h"
#include "support/TableTest.h"

namespace spades {
namespace {

using platform::LocalAdSdk;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kStrategyFile = "spades_config.json";
constexpr const char* kAllSpades = "s2 s3 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14";

class AdvertsTest : public test::TableTest {
protected:
    // In the groups that pay for undo and re-deal with videos, and out of free ones.
    void StartAsVideoUser() {
        EditPrefs([] {
            Prefs::SetInt(UndoStrategy::UndoStrategy_Key, 2);
            Prefs::SetInt(ShuffleStrategy::ShuffleStrategy_Key, 2);
            GameData::SetUndoCount(0);
            GameData::SetShuffleCount(0);
        });
        StartGame({.firstSeat = kUserSeat});
    }

    // Leaves the user with twelve cards and the turn, so a later undo shows as a hand of thirteen.
    void PlayFirstTrick() {
        Bid();
        PlayTurns();
        AwaitTurn();
    }

    // The user takes all thirteen tricks.
    void SweepRound(int bid) {
        RigHands({kAllSpades});
        PlayRound(bid);
        AwaitScoreBoard();
    }

    // As "name key=value ...", those whose name begins so.
    std::vector<std::string> TakeReports(std::string_view prefix) {
        // Turns an event into one line, such as InterAD_Show para_1=nextround. The whole channel
        // is taken before the names are looked at, so reports with another prefix are lost to a
        // later call.
        std::vector<std::string> reports;
        for (const auto& event : TakeEvents("analytics")) {
            if (!event.name.starts_with(prefix)) continue;
            reports.push_back(event.name);
            for (const auto& [key, value] : event.details) reports.back() += Format(" {0}={1}", key, value);
        }
        return reports;
    }

    void StartWithServer(const std::string& url, float seconds = 2) {
        // The address must be in place before the program boots, hence the hook. The lambda holds
        // its own copy of url, since beforeBoot outlives this call and its argument.
        beforeBoot = [=] { platform::Platform::Get().deployment.Set("strategyServer", url); };
        Start();
        StepSeconds(seconds);
    }

    static int NextRoundProbability() {
        return GameStrategyManager::Instance()->strategyConfig.value().nextRoundFullADStrategy.showProbability;
    }
};

TEST_F(AdvertsTest, AFreshInstallGetsTheBannerAndTheVideoUndo) {
    Start();
    AwaitShown("AdvertBanner", 1);
    EXPECT_TRUE(BannerStrategy::Get().isNewBannerUser);
    EXPECT_TRUE(UndoStrategy::Get().isUnodoADUser);
    StepSeconds(2);
    EXPECT_THAT(TakeReports("attribution"), ElementsAre("attribution_platform para_1=Organic"));
}

TEST_F(AdvertsTest, AVideoPaysOnceAndOnlyItsOwnRewardAndOnlyWhenWatchedOut) {
    StartAsVideoUser();
    PlayFirstTrick();
    Shot("banner");
    for (const bool byKey : {false, true}) {
        Tap("Cancel_AD#");
        AwaitShown("AdvertVideo");
        StepSeconds(3);
        Shot("video");
        // Giving the window the focus must not wake the game while the video covers it; the game
        // has the focus again only once the video has closed.
        Game().Focus(true);
        EXPECT_FALSE(Application::HasFocus());
        byKey ? Back() : Tap("AdvertVideo/AdvertClose");
        StepSeconds(4);
        EXPECT_TRUE(Application::HasFocus());
        EXPECT_THAT(BackStack(), IsEmpty());
        EXPECT_EQ(GameData::UndoCount(), 0);
    }

    // Drops the reports of the two abandoned videos, so the list below holds those of the paid one
    // alone.
    TakeEvents("analytics");
    Tap("Cancel_AD#");
    AwaitShown("AdvertVideo/Earned");
    Shot("video-earned");
    WatchVideo();
    AwaitTurn();
    // The undo is carried out at once, taking the hand from twelve cards back to thirteen, and two
    // more are left on the counter.
    EXPECT_EQ(Seat(kUserSeat).HeldCards().size(), 13u);
    EXPECT_EQ(TextOf("CancelCountText#"), "2");
    EXPECT_EQ(GameData::ShuffleCount(), 0);
    EXPECT_THAT(TakeReports(""), ElementsAre("RewardAD_Show", "Shuffle_Reward_Play_Experiment para_1=A para_2=0"));
}

TEST_F(AdvertsTest, WithAdvertsOffOnlyVideosRemain) {
    EditPrefs([] { Prefs::SetInt(PlayPrefConstant::KEY_NO_AD, 1); });
    StartAsVideoUser();
    AwaitBidBoard();
    TakeEvents("analytics");
    // Even when asked for directly the interstitial stays away: the advert events below are the
    // three steps of the video.
    ADClient::Instance()->TryShowInterstitalAD();
    Tap("ShuffleAdBtn#");
    WatchVideo();
    AwaitDeal();
    EXPECT_EQ(GameData::ShuffleCount(), -1);
    EXPECT_EQ(GameData::UndoCount(), 0);
    EXPECT_THAT(TakeNames("advert"), ElementsAre("video", "video rewarded", "video closed"));
    EXPECT_THAT(TakeReports(""), ElementsAre("RewardAD_Show", "Shuffle_Reward_Play_Experiment para_1=A para_2=1"));
}

TEST_F(AdvertsTest, WhenNothingLoadsTheGameSaysSoAndGoesOn) {
    beforeBoot = [] { LocalAdSdk::Get().faults.unloaded = true; };
    StartAsVideoUser();
    PlayFirstTrick();
    TakeEvents("analytics");
    Tap("Cancel_AD#");
    ADClient::Instance()->TryShowInterstitalAD();
    StepSeconds(0.5f);
    EXPECT_THAT(TextOf("GameTipsRoot"), testing::HasSubstr("No video"));
    EXPECT_THAT(TakeReports(""), ElementsAre("InterAD_Load_Failed"));
    EXPECT_FALSE(IsShown("AdvertBanner"));
}

TEST_F(AdvertsTest, ASilentSdkHoldsUpTheBannerButNotTheGame) {
    for (const bool updating : {false, true}) {
        beforeBoot = [=] { LocalAdSdk::Get().faults = {.updating = updating, .silent = true}; };
        Quit();
        Preset({.quickGame = false});
        Start();
        // The two checks close in on the time limit. Without an update the banner is missing at
        // 2.8 seconds and must be there by 3.2, so the wait lasts about three; with one the bounds
        // are 5.8 and 6.2, so about six.
        StepSeconds(updating ? 5.8f : 2.8f);
        EXPECT_FALSE(IsShown("AdvertBanner") || ADClient::Instance()->RewardVideoReady());
        EXPECT_TRUE(IsShown("Player0HandCard#"));
        AwaitShown("AdvertBanner", 0.4f);
        EXPECT_TRUE(ADClient::Instance()->RewardVideoReady());
    }
}

TEST_F(AdvertsTest, TheScoreBoardsInterstitialWaitsForItsGateAndHoldsTheGame) {
    // Written before the start, which is when the strategy is read. A probability of 100 takes
    // chance out of the test.
    data.Write(kStrategyFile, R"({"nextRoundFullADStrategy": {"showProbability": 100, "notShowRoundCount": 6}})");
    EditPrefs([] { RateStrategy::SetShowRateCount(1); });
    StartGame({.newBanner = false});
    PlayRound();
    EXPECT_FALSE(IsShown("AdvertBanner"));
    AwaitScoreBoard();
    AwaitShown("AdvertBanner", 1);
    CloseScoreBoard();
    EXPECT_THAT(TakeNames("advert"), ElementsAre("banner"));
    EXPECT_FALSE(IsShown("AdvertBanner"));

    PlayRound();
    AwaitScoreBoard();
    Tap("NextRound#");
    AwaitShown("AdvertInterstitial");
    // The table is compared before and after ten seconds under the advert, and earlier sounds are
    // dropped, so a move or a sound made meanwhile would show.
    const std::string state = State();
    TakeEvents("sound");
    StepSeconds(10);
    Shot("interstitial");
    EXPECT_EQ(State(), state);
    EXPECT_THAT(TakeNames("sound"), IsEmpty());
    Tap("AdvertContinue");
    AwaitBidBoard();
    EXPECT_THAT(TakeReports("InterAD"), ElementsAre("InterAD_Show para_1=nextround"));
    EXPECT_THAT(Prefs::GetString(ADClient::lastShowInterstitalTimeKey), testing::MatchesRegex("1/31/2027 10:..:.. AM"));
    EXPECT_LT(ADClient::LastShowInterstitalTime(), Time::Now());
}

TEST_F(AdvertsTest, EachConditionOfTheGateCanFailIt) {
    StartGame();
    const auto passes = [](ADShowStrategy record) {
        int count = 0;
        for (int i = 0; i < 2000; ++i) count += record.ShouldShowAD() ? 1 : 0;
        return count;
    };
    // Even a probability of 100 lets nothing through until the rating and round counts below are
    // set.
    EXPECT_EQ(passes({100}), 0);
    RateStrategy::SetShowRateCount(1);
    GameData::SetTodayRoundCount(2);
    // These numbers just pass. Raising the second from 4 to 5, or the third from 2 to 3, is enough
    // to block all 2000 tries.
    EXPECT_EQ(passes({100, 4, 2}), 2000);
    EXPECT_EQ(passes({100, 5, 2}), 0);
    EXPECT_EQ(passes({100, 4, 3}), 0);
    // A probability of 0 still lets about one try in a hundred through: 20 in 2000, with 15 either
    // way allowed for chance.
    EXPECT_NEAR(passes({0}), 20, 15);
}

TEST_F(AdvertsTest, TheStrategyFileIsUsedFromTheNextStartAndABadAnswerCostsNothing) {
    // The unknown key has to be passed over; if it spoiled the file, 77 would not come into use.
    const std::string good = R"({"nextRoundFullADStrategy": {"showProbability": 77}, "unknown": 1})";
    data.Write(kStrategyFile, "{broken");
    StartWithServer("");
    const int fallback = NextRoundProbability();
    EXPECT_FALSE(GameStrategyManager::IsOnlineFileExist());

    const test::LoopbackServer server(200, good);
    StartWithServer(server.Url());
    // This start had its settings before the answer came, so the new file waits on disk for the
    // next one.
    EXPECT_EQ(NextRoundProbability(), fallback);
    EXPECT_EQ(data.Read(kStrategyFile), good);

    // A web page in place of data, an answer of just over a mebibyte, a server error, and status 0
    // with no body. None of them may replace the stored file, so these starts go on with the 77
    // from it.
    const std::pair<int, std::string> answers[] = {
        {200, "<html>Log in</html>"}, {200, "{}" + std::string(1 << 20, ' ')}, {500, "{}"}, {0, ""}};
    for (const auto& [status, body] : answers) {
        const test::LoopbackServer bad(status, body);
        StartWithServer(bad.Url(), 1);
        EXPECT_EQ(NextRoundProbability(), 77);
        EXPECT_EQ(data.Read(kStrategyFile), good);
        EXPECT_TRUE(IsShown("Player0HandCard#"));
        Quit();
    }
}

TEST_F(AdvertsTest, RoundsAndGamesAreReportedByMode) {
    const struct {
        GameMode mode;
        const char *round, *game;
    } cases[] = {
        {GameMode::Solo, "Round_result_solo para_1=2... para_2=0... para_3=1000 para_4=[0-9]+",
         "Game_result_solo para_1=1 para_2=2 para_3=1 para_4=0000"},
        {GameMode::Part, "Round_result_partner para_1=C._2... para_2=0... para_3=.0 para_4=[0-9]+0 para_5=[0-9]",
         "Game_result_partner para_1=win para_2=[0-9]+0 para_3=1 para_4=2 para_5=00"},
        {GameMode::Comp, "Round_result_competition para_1=C._2... para_2=0... para_3=.0 para_4=[0-9]",
         "Game_result_competition para_1=win para_2=1 para_3=2 para_4=00"},
    };
    for (const auto& [mode, round, game] : cases) {
        for (const bool ends : {false, true}) {
            Quit();
            // A fresh folder keeps the counts of one run out of the next. The Quit that ends the
            // loop body stops the game before its folder is removed.
            const test::TempFolder fresh;
            options.dataFolder = fresh.Path();
            // Starting from 900 points the first round ends the game, from 0 it does not, so both
            // kinds of report are seen in each mode.
            StartGame({.mode = mode, .totals = SideTotals{{{.points = ends ? 900 : 0}}}});
            SweepRound(ends ? 10 : 1);
            StepSeconds(1);
            const std::vector<std::string> reports = TakeReports("");
            EXPECT_THAT(reports, Contains(testing::MatchesRegex(ends ? game : round)));
            // A round that ends the game sends the game's report in place of its own, not both.
            EXPECT_THAT(reports, Contains(testing::HasSubstr("_result_")).Times(1));
            Quit();
        }
    }
}

TEST_F(AdvertsTest, AMadeBidCountsTowardsTheMilestones) {
    EditPrefs([] { AdjustLogManger::SetWinCount(2); });
    StartGame({.mode = GameMode::Part});
    AwaitBidBoard();
    const auto count = [this](SeatResult user, SeatResult partner) {
        for (const auto& [seat, result] : {std::pair(0, user), std::pair(2, partner)}) {
            Seat(seat).bidNumber = result.bid;
            Seat(seat).getCardTrick = result.tricks;
        }
        AdjustLogManger::LogWinCount();
        return Join(TakeReports("ms"), "");
    };
    // The user's broken nil fails the team although six tricks cover the partner's 3, and next 6
    // tricks fall short of 7. Two kept nils then make win number three, after the stored two,
    // which is a milestone. Last, 2 and 5 tricks meet the joint bid of 7, but a fourth win is no
    // milestone.
    EXPECT_EQ(count({0, 1}, {3, 5}), "");
    EXPECT_EQ(count({4, 2}, {3, 4}), "");
    EXPECT_EQ(count({0, 0}, {0, 0}), "ms0003");
    EXPECT_EQ(count({4, 2}, {3, 5}), "");
    EXPECT_EQ(AdjustLogManger::WinCount(), 4);
    // The total began at the stored 2, the count for this mode at 0.
    EXPECT_EQ(AdjustLogManger::WinCount(GameMode::Part), 2);
}

}  // namespace
}  // namespace spades
