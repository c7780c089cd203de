/*
 * Runs the ad client against a local SDK that can be told to be updating, silent or failing.
 * Initialize sets these faults, makes a new client and steps frames until its callback; most tests
 * then load and show ads or delay work through that client. The SDK works on its own threads, so
 * tests let it come to rest before they count, and bring its news to the main thread through a
 * queue. The last test needs no client and compares the configuration text built from placements
 * and experiment groups.
 */
#include "services/ads/sdk/ConfigUtilityClient.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/Application.h"
#include "engine/scene/Node.h"
#include "platform/Platform.h"
#include "platform/local/LocalAdSdk.h"
#include "services/ads/sdk/LocalAdConfig.h"
#include "services/ads/sdk/MainThreadQueue.h"
#include "services/experiments/ShuffleStrategy.h"
#include "services/experiments/UndoStrategy.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using platform::LocalAdSdk;

// The SDK's threads run freely here, beside the frames.
class ConfigUtilityClientTest : public test::EngineTest {
protected:
    static LocalAdSdk& Sdk() { return LocalAdSdk::Get(); }

    // Gives the seconds until the callback.
    float Initialize(LocalAdSdk::Faults faults = {}) {
        Sdk().faults = faults;
        client = std::make_unique<ConfigUtilityClient>();
        callbacks = 0;
        owner = Node::Create("Owner")->Add<Component>();
        client->initialize(owner, [this] { ++callbacks; });
        int frames = 0;
        for (; callbacks == 0 && frames < 600; ++frames) {
            Step();
            // Letting the SDK finish its work in each frame keeps thread timing out of the count,
            // so the frames measure the client's own waiting.
            Sdk().ComeToRest();
        }
        return static_cast<float>(frames) * kFrame;
    }

    std::unique_ptr<IConfigUtilityClient> client;
    Handle<Component> owner;
    int callbacks = 0;
};

TEST_F(ConfigUtilityClientTest, CallsBackOnceWhenReadyOrAfterThreeOrSixSeconds) {
    const std::pair<LocalAdSdk::Faults, float> cases[] = {
        {{}, 0}, {{.updating = true}, 0}, {{.silent = true}, 3}, {{.updating = true, .silent = true}, 6}};
    for (const auto& [faults, seconds] : cases) {
        Restart();
        EXPECT_NEAR(Initialize(faults), seconds, 0.05f);
        // Seven seconds outlast the longest timeout of six, so a second callback would show.
        StepSeconds(7);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(TakeLog("final timeout"), faults.silent ? 1 : 0);
        EXPECT_EQ(TakeLog("max finished"), faults.silent ? 0 : 1);
        client->LoadInterstitial();
        EXPECT_TRUE(client->IsInterstitialLoaded(0));
    }
}

TEST_F(ConfigUtilityClientTest, FailingCallsAreLoggedAndAnswerNo) {
    // A failing SDK must not cost the caller the timeout: the callback comes within a tenth of a
    // second.
    EXPECT_LT(Initialize({.failing = true}), 0.1f);
    client->ShowBanner(0, BannerPosition::Bottom);
    client->LoadRewardVideo();
    EXPECT_FALSE(client->IsBannerLoaded());
    EXPECT_FALSE(client->ShowInterstitial(0));
    EXPECT_FALSE(client->IsRewardLoaded());
    EXPECT_EQ(TakeLog("initial error"), 1);
    EXPECT_EQ(TakeLog("told to fail"), 2);
}

TEST_F(ConfigUtilityClientTest, AQuestionThatWasGivenUpOnShowsNothingLater) {
    Initialize();
    client->LoadRewardVideo();
    ASSERT_TRUE(client->IsRewardLoaded());

    Sdk().HoldUiThread(true);
    std::vector<bool> polled;
    // The routine asks without blocking the frames and reports once an answer is there;
    // ShowRewardAd waits for its answer and gives up while the thread is held.
    owner->StartRoutine(client->IsRewardLoadedCo([&](bool loaded) { polled.push_back(loaded); }));
    EXPECT_FALSE(client->ShowRewardAd());
    EXPECT_EQ(TakeLog("does not answer"), 1);
    Step(5);
    EXPECT_THAT(polled, testing::IsEmpty());

    Sdk().HoldUiThread(false);
    EXPECT_TRUE(client->IsRewardLoaded());
    Step(5);
    EXPECT_THAT(polled, testing::ElementsAre(true));
    // The request to show was given up, so it must not open its page once the thread runs again.
    EXPECT_FALSE(Sdk().GetDisplay().page);
}

TEST_F(ConfigUtilityClientTest, AVideosNewsComeOnAnotherThreadAndReachTheMainOneInOrder) {
    struct Heard {
        std::string news;
    };
    MainThreadQueue queue;
    Initialize({.updating = true});
    // The listener is called on another thread, so it only adds to the queue; the text is changed
    // by Drain on the main thread and needs no lock.
    client->rewardListener->OnFinishWithReward.Subscribe([&, mainThread = std::this_thread::get_id()] {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        queue.Enqueue([] { PerRun<Heard>().news += "reward "; });
    });
    client->rewardListener->OnDismiss.Subscribe([&] { queue.Enqueue([] { PerRun<Heard>().news += "dismiss "; }); });
    client->ShowBanner(0, BannerPosition::Bottom);
    client->LoadRewardVideo();

    for (int video = 0; video < 2; ++video) {
        // The test loads once but shows twice, so the next video must have been loaded without its
        // help.
        ASSERT_TRUE(client->ShowRewardAd());
        Step();
        EXPECT_FALSE(client->ShowRewardAd());
        while (!Application::HasFocus()) {
            Step();
            queue.Drain();
        }
    }
    // The last news may still be on its way when focus returns, so the SDK comes to rest before
    // the final Drain.
    client->CleanUp();
    Sdk().ComeToRest();
    queue.Drain();
    EXPECT_EQ(PerRun<Heard>().news, "reward dismiss reward dismiss ");
}

// Notes its mark a frame after it starts.
Routine Mark(std::string* marks, char mark) {
    co_await NextFrame();
    *marks += mark;
}

TEST_F(ConfigUtilityClientTest, DelayedWorkWaitsOnTheOwnerAndEndsWithIt) {
    Initialize();
    std::string marks;
    client->TryInvoke([&] { marks += 'a'; }, 0.5f, true);
    client->TryInvoke(Mark(&marks, 'r'), 0.5f, false);
    // This one is still waiting when the owner is destroyed at about 0.55 seconds, so its m never
    // appears.
    client->TryInvoke(std::function<Routine()>([&] { return Mark(&marks, 'm'); }), 2, true);
    StepSeconds(0.45f);
    EXPECT_EQ(marks, "");
    StepSeconds(0.1f);
    EXPECT_EQ(marks, "ar");

    owner->GetNode().Destroy();
    StepSeconds(3);
    EXPECT_EQ(marks, "ar");

    // Without an owner nothing waits: the work runs at once, a routine on its own, or not at all.
    client->TryInvoke([&] { marks += 'b'; }, 1, false);
    client->TryInvoke([&] { marks += 'c'; }, 1, true);
    // A routine that starts at once still marks a frame later, so d appears only after Step; b and
    // e passed false and are dropped.
    client->TryInvoke(Mark(&marks, 'd'), 1, true);
    client->TryInvoke(Mark(&marks, 'e'), 1, false);
    EXPECT_EQ(marks, "arc");
    Step();
    EXPECT_EQ(marks, "arcd");
    EXPECT_EQ(TakeLog("Delay Run function in 1 second"), 4);
}

TEST_F(ConfigUtilityClientTest, ExperimentUsersGetTheirOwnPlacementsAndIds) {
    platform::Platform::Get().deployment = platform::Deployment::Parse(R"({"maxBanner": "B", "maxInter": "I",
        "maxReward": "R", "admobBannerA": "A1", "admobBannerB": "A2", "admobreward": "A3",
        "testMaxBanner": "b1 b2 b3 b4 b5 b6", "testMaxInter": "i1 i2 i3 i4 i5 i6", "testMaxReward": "r1"})");
    EXPECT_EQ(LocalAdConfig::Build().text,
              R"({"ad":{"banner":{"type":"priority","ad":[{"type":"maxwrap","id":"B","valid":30},)"
              R"({"type":"google","id":"A1","valid":30,"bid":0.6},{"type":"google","id":"A2","valid":30,"bid":0.3}]},)"
              R"("inter":{"type":"priority","ad":[{"type":"max","id":"I"}]},)"
              R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"R"},{"type":"google","id":"A3"}]}}})");

    // This group takes the first of the six ids, b1 and i1, from the lists split at spaces.
    UndoStrategy::Get() = {.userType = 1, .isTestUser = true};
    EXPECT_EQ(LocalAdConfig::Build().text,
              R"({"ad":{"banner_v1":{"type":"priority","_orient":true,"ad":[{"type":"max","id":"b1"}]},)"
              R"("inter_v1":{"type":"priority","ad":[{"type":"max","id":"i1"}],"_orient":true},)"
              R"("_rewarded":{"type":"priority","ad":[{"type":"max","id":"r1"}]}}})");

    // The undo group is still set, so the result shows that the shuffle group decides the
    // interstitial, here with the sixth id.
    ShuffleStrategy::Get() = {.userType = 2, .isTestUser = true};
    EXPECT_THAT(LocalAdConfig::Build().text,
                testing::HasSubstr(R"("inter_test2":{"type":"priority","ad":[{"type":"max","id":"i6"})"));
}

}  // namespace
}  // namespace spades
