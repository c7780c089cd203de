/*
 * Checks what the game reports about itself: events sent to the analytics services, the events
 * file on disk, the digit codes for a round's result and the lines printed on the console. Sent
 * events are read back from the platform's journal as one flat string, while console lines are
 * taken out of the captured log by their text. Taking a line removes it, so a count of zero after
 * the expected lines shows that nothing else was printed. The attribution test spans several runs
 * on one data folder, where a run's reports depend on what earlier runs stored.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "platform/Platform.h"
#include "platform/local/EventsFile.h"
#include "platform/local/LocalServices.h"
#include "services/ads/ADClient.h"
#include "services/analytics/FireBaseLogManger.h"
#include "services/analytics/FlurryManager.h"
#include "services/analytics/ResultCodes.h"
#include "services/experiments/AIStrategy.h"
#include "services/rating/RateButton.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using namespace platform;

class ReportsTest : public test::EngineTest {
protected:
    // "name=value name ..."
    static std::string TakeSent() {
        std::vector<std::string> sent;
        for (const Journal::Entry& entry : Platform::Get().journal.Take()) {
            sent.push_back(entry.name);
            // The keys are dropped and the values appended in order, so Popover_Rate with the
            // values notnow and 0 reads "Popover_Rate=notnow=0".
            for (const auto& [key, value] : entry.details) sent.back() += "=" + value;
        }
        return Join(sent, " ");
    }

    // Plays one run for a player who came from the given network and returns what it sent. The
    // restart keeps the data folder, so the verdict is compared with the one an earlier call left
    // there, and the order of calls in a test matters.
    std::string CheckAttribution(
        const std::string& network, const std::function<void()>& setUp = [] {}) {
        Restart();
        LocalAttribution::Get().source = {network, ""};
        // Runs after the restart and before the nodes exist, so that the components of the new run
        // meet these settings when they start.
        setUp();
        InstantiateText("<Node><AttributeToTool/><FBInit/></Node>");
        StepSeconds(20);
        EXPECT_EQ(LocalSocialSdk::Get().activations, 1);
        return TakeSent();
    }
};

// LogRewardADShow is the immediate kind and is lost here. LogUnlockAvatar is held back: nothing
// has gone out after two frames, but a second later it is sent ahead of the two rate events.
TEST_F(ReportsTest, UntilTheServiceIsReadyImmediateEventsAreLostAndDelayedOnesWait) {
    const auto logger = FireBaseLogManger::Instance();
    logger->LogRewardADShow();
    logger->LogUnlockAvatar(7);
    Step(2);
    EXPECT_EQ(TakeSent(), "");
    StepSeconds(1);
    logger->LogPopoverRate(1);
    logger->LogPopoverRate(9);
    EXPECT_EQ(TakeSent(), "Unlock_Avatar=7 Popover_Rate=notnow=0 Popover_Rate=Not now=0");
    EXPECT_EQ(TakeLog("[DelayFirebaseLog] : Unlock_Avatar  {Para_1: 7}"), 1);
    EXPECT_EQ(TakeLog("[FirebaseLog] : Popover_Rate  {para_1: Not now, para_2: 0, }"), 1);

    Restart();
    // With this status the service does not become ready, so even the delayed event is not sent
    // after the second that was enough above.
    LocalAnalytics::Get().status = "UnavailableDisabled";
    FireBaseLogManger::Instance()->LogUnlockAvatar(7);
    StepSeconds(1);
    EXPECT_EQ(TakeSent(), "");
    EXPECT_EQ(TakeLog("Could not resolve all Firebase dependencies: UnavailableDisabled"), 1);
}

// The 60 events carry 9000 bytes each, over 540,000 in total, and the file may not exceed its cap
// at the end.
TEST_F(ReportsTest, TheEventsFileKeepsItsNewestLinesWholeBelowItsCap) {
    for (int i = 0; i < 60; ++i)
        Services::Get().analytics->LogEvent(std::to_string(i), {{"p", std::string(9000, 'x')}});
    const std::string file = data.Read("events.jsonl");
    EXPECT_LE(file.size(), EventsFile::kCap);
    const std::vector<std::string> lines = Words(file);
    // Ends the test if too few lines are left, because lines.front() below needs one.
    ASSERT_GT(lines.size(), 10u);
    // The events are named 0 to 59. If 20 lines are left, the first must be 40, the start of the
    // newest 20. That it parses shows that the cut fell between two lines.
    EXPECT_EQ(Json::Parse(lines.front()).At("name").AsText(), std::to_string(60 - lines.size()));
}

TEST_F(ReportsTest, AttributionReportsTheFirstVerdictAndEveryChange) {
    const auto flag = [] { LocalRemoteConfig::Get().remoteFlags["fromIAAAD"] = true; };
    // A run without an answer leaves no verdict behind: the next run still reports its own as the
    // first, without "_changed".
    EXPECT_EQ(CheckAttribution("TapJoy", [] { LocalAttribution::Get().delay = LocalService::kNever; }), "");
    EXPECT_EQ(TakeLog("wait attribution"), 1);
    EXPECT_EQ(CheckAttribution("TapJoy"), "offerwall_attribution=yes attribution_platform=TapJoy");
    // The verdict is yes as before, so just the platform is reported.
    EXPECT_EQ(CheckAttribution("playio"), "attribution_platform=playio");
    // The remote flag outweighs the network: playio now counts as Google Ads, and the verdict
    // turns from yes to no.
    EXPECT_EQ(CheckAttribution("playio", flag), "offerwall_attribution_changed=yes2no attribution_platform=Google Ads");
    // The first value stays stored although the verdict has just changed.
    EXPECT_EQ(Prefs::GetInt("FirstAttributeValue.Ostrel"), 1);

    // The flag is set again, but the fetch that would bring it fails, so playio counts once more
    // and the verdict returns to yes.
    const auto failedFetch = [&] {
        flag();
        LocalRemoteConfig::Get().fetchStatus = "Failure";
    };
    EXPECT_EQ(CheckAttribution("playio", failedFetch),
              "offerwall_attribution_changed=no2yes attribution_platform=playio");
    EXPECT_EQ(TakeLog("FetchComplete was unsuccessful\nLastFetchStatus: Failure"), 1);
}

TEST_F(ReportsTest, ResultCodes) {
    // A digit compares the two numbers of a seat: 1 if they are equal, 2 if the second is higher,
    // 0 if it is lower. Here {2, 3} gives the 2 in 1211.
    const ResultCodes partner{.mode = GameMode::Part, .seats = {{{4, 4}, {2, 3}, {3, 3}, {3, 3}}}};
    EXPECT_EQ(partner.BidStates("_"), "BC_1211");
    EXPECT_EQ(partner.Outcome(), "lose");

    const ResultCodes solo{.mode = GameMode::Solo,
                           .seats = {{{0, 0}, {0, 2}, {9, 8}, {1, 3}}},
                           .round = {{{0}, {2}, {0}, {3}}},
                           .totals = {{{123, 50}, {11, 50}, {10, 49}, {8, 51}}}};
    EXPECT_EQ(solo.BidStates("_"), "1202");
    // Only seats whose first number is 0 count: {0, 0} gives 1, {0, 2} gives 2, and the other two
    // seats give 0.
    EXPECT_EQ(solo.NilStates(), "1200");
    // A flag is set where this round took the total past a multiple of ten. Seat 1 went from 9 to
    // 11; seat 2 stands at 10 but gained nothing this round.
    EXPECT_EQ(solo.BagPenaltyFlags(), "0100");
    // The full tens of each total, written without a separator: 123, 11, 10 and 8 give 12, 1, 1
    // and 0.
    EXPECT_EQ(solo.BagPenaltyCounts(), "12110");
    // Seat 0 has 50 points and only the 51 of seat 3 is higher. The tie with seat 1 does not push
    // it down to third.
    EXPECT_EQ(solo.Outcome(), "2");
}

TEST_F(ReportsTest, TheConsoleFunnelPrintsEachStepOnce) {
    // Step 1 is passed twice and step 3 not at all. Three lines are expected in total, one for
    // each name below.
    for (const int step : {1, 1, 2, 4}) FlurryManager::LogFirstInStep(step, true);
    FlurryManager::LogStart(false);
    for (const char* name : {"loading", "screen", "bidding"}) {
        // Doubled braces are how Format writes a single one.
        EXPECT_EQ(TakeLog(Format("[Flurry] newplay-click{{step: {0}}}", name)), 1);
    }
    EXPECT_EQ(TakeLog("[Flurry]"), 0);
}

TEST_F(ReportsTest, TheConsoleReportsKeepTheirFormsAndPrintOnlyWhenSwitchedOn) {
    using enum GameMode;
    // Each entry pairs a call, which is given the switch, with the line it prints after the
    // "[Flurry] " tag. Key-value arguments and a dictionary are printed differently: the
    // dictionary has no space after the colon and ends in a comma.
    const std::vector<std::pair<std::function<void(bool)>, std::string>> reports{
        {[](bool on) { FlurryManager::FlurryLog(on, "F"); }, "F"},
        {[](bool on) { FlurryManager::FlurryLog(on, "F", "k", "v"); }, "F{k: v}"},
        {[](bool on) { FlurryManager::FlurryLog(on, "F", "k1", "v1", "k2", "v2"); }, "F{k1: v1, k2: v2}"},
        {[](bool on) { FlurryManager::FlurryLog(on, "F", FlurryManager::GetDictionary("k1", "v1", "k2", "v2")); },
         "F{k1:v1, k2:v2, }"},
        {[](bool on) { FlurryManager::Log(on); }, "{where: }"},
        {[](bool on) { FlurryManager::LogStart(on); }, "Loading{where: start}"},
        {[](bool on) { FlurryManager::LogLoading(40, on); }, "Loading{where: rate-40}"},
        {[](bool on) { FlurryManager::LogEnd(on); }, "Loading{where: end}"},
        {[](bool on) { FlurryManager::LogSceneButton("Play", on); }, "Scene-button{where: Play}"},
        {[](bool on) { FlurryManager::LogBidNum(4, on); }, "Bid-Number{where: 4}"},
        {[](bool on) { FlurryManager::LogBlindNil(true, on); }, "Blind-Nil{where: yes}"},
        {[](bool on) { FlurryManager::LogGameEnd(false, Comp, on); }, "game-result{index: competition-lose}"},
        {[](bool on) { FlurryManager::LogNextRound(Solo, on); }, "Next-round{where: solo}"},
        {[](bool on) { FlurryManager::LogNextGame(Part, on); }, "Next-game{where: partner}"},
        {[](bool on) { FlurryManager::LogBannerClick(on); }, "AD-banner{where: setting}"},
        {[](bool on) { FlurryManager::LogFullAdShow(on); }, "AD-screen-show{where: }"},
        {[](bool on) { FlurryManager::LogFullAdFailed(on); }, "AD-screen-failed{where: }"},
        {[](bool on) { FlurryManager::LogFullAdClick(on); }, "AD-screen-click{where: }"},
        {[](bool on) { FlurryManager::LogRewardADLoadedSucceed(on); }, "AD-video-request"},
        {[](bool on) { FlurryManager::LogRewardADLoadedFailed(on); }, "AD-video-no-available"},
        {[](bool on) { FlurryManager::LogRewardADPlay(on); }, "AD-video-play{where: }"},
        {[](bool on) { FlurryManager::LogGuideExit(on, true); }, "newplay-guide{result: exit}"},
        {[](bool on) { FlurryManager::LogGuideExit(on, false); }, "newplay-guide{result: complete}"},
        {[](bool on) { FlurryManager::LogGuideStep(2, on); }, "newplay-guide{index: step2}"},
        {[](bool on) { FlurryManager::LogGuideStepExit(3, on); }, "newplay-guide{index: step3-exit}"},
        {[](bool on) { FlurryManager::LogGuideStepCard(on); }, "newplay-guide{index: step-card}"},
        {[](bool on) {
             // LogCustomBtn has no switch parameter, so the entry sets the shared debugLog
             // instead, for the silent call as well as for the printing one.
             FlurryManager::Get().debugLog = on;
             FlurryManager::LogCustomBtn("Sound");
         },
         "Self-setting-click{where: Sound}"},
        {[](bool on) {
             FlurryManager::Get().debugLog = on;
             FlurryManager::LogRateDialogBtn(kRateFeedback);
         },
         "Rate{where:Feedback, times:0, }"},
    };
    for (const auto& [report, line] : reports) {
        report(false);
        EXPECT_EQ(TakeLog("[Flurry]"), 0) << line;
        report(true);
        EXPECT_EQ(TakeLog("[Flurry] " + line), 1) << line;
        // TakeLog matches a part of a message, so "F" would also be found in "F{k: v}". This check
        // covers extra lines, not extra text on the same line.
        EXPECT_EQ(TakeLog("[Flurry]"), 0) << line;
    }
}

TEST_F(ReportsTest, TheConsoleNamesTheRewardTheAiGroupAndHowLongADetailWasLookedAt) {
    // The reward is not an argument: the console takes its name from the ad client's current
    // rewardType at the time of the call.
    ADClient::Get().rewardType = RewardType::HeadChange;
    FlurryManager::LogRewardADClick(true);
    ADClient::Get().rewardType = RewardType::CardSuit;
    FlurryManager::LogRewardADPlayOut(true);
    EXPECT_EQ(TakeLog("[Flurry] AD-video-click{where: animal-image}"), 1);
    EXPECT_EQ(TakeLog("[Flurry] AD-video-playout{where: suits-show}"), 1);

    // Players outside the test leave no line. Inside it, the result is prefixed with O, or with A
    // once isNewAIUser is set, and the mode becomes part of the event's name.
    FlurryManager::LogAIGameResult(true, GameMode::Solo, true);
    EXPECT_EQ(TakeLog("[Flurry]"), 0);
    AIStrategy::Get().isTestUser = true;
    FlurryManager::LogAIGameResult(true, GameMode::Solo, true);
    AIStrategy::Get().isNewAIUser = true;
    FlurryManager::LogAIGameResult(false, GameMode::Part, true);
    EXPECT_EQ(TakeLog("[Flurry] AIExperiment-Game-result-solo{Result: O-win}"), 1);
    EXPECT_EQ(TakeLog("[Flurry] AIExperiment-Game-result-partner{Result: A-lose}"), 1);

    FlurryManager::Get().debugLog = true;
    // The upper bounds are exclusive: 2.9 is still "<3s", while 3 already falls under "<10s" and
    // 300 under ">=5min".
    for (const auto& [seconds, label] : std::vector<std::pair<float, std::string>>{{0, "<3s"},
                                                                                   {2.9f, "<3s"},
                                                                                   {3, "<10s"},
                                                                                   {29, "<30s"},
                                                                                   {59, "<1min"},
                                                                                   {179, "<3min"},
                                                                                   {299, "<5min"},
                                                                                   {300, ">=5min"},
                                                                                   {4000, ">=5min"}}) {
        FlurryManager::LogShowDetailTSeconds(seconds);
        EXPECT_EQ(TakeLog("[Flurry] Detail-click{Time-elapsed: " + label + "}"), 1) << seconds;
    }
}

}  // namespace
}  // namespace spades
