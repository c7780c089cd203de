/*
 * Checks the text commands through which an outside tool drives the game. Each line goes to
 * Execute, which acts on the running game and answers with JSON that holds the frame number, the
 * events and whatever was asked for. The fixture replaces the boot scene with a small page and
 * runs one frame, so the tests start at frame 1. Other tests cover when preferences reach the
 * disk: on quit, before an answer, and not after a kill.
 */
#include "drive/Protocol.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "platform/Platform.h"
#include "support/FullDisk.h"
#include "support/GameTest.h"

namespace test {
namespace {

using namespace engine;

// The driver on a page of its own in place of the game's scenes, at half the reference size.
class ProtocolTest : public GameTest {
protected:
    ProtocolTest() {
        // The scene must be written before Launch, which loads it. Cover comes after Covered# and
        // is larger, so it lies on top and takes its taps.
        assets.Write("Scenes/Boot.xml", R"(
            <Scene>
              <Node name="Page" anchor="stretch">
                <CanvasGroup alpha="0.5"/>
                <Node name="Go#" anchor="top-left" pos="200 -100" size="200 100">
                  <Image/><Button/>
                  <Node name="Label" anchor="stretch"><Text text="Far too long for this button"/></Node>
                </Node>
                <Node name="Covered#" size="200"><Image/><Button/></Node>
                <Node name="Cover" size="300"><Image raycast="true"/></Node>
                <Node name="Hidden" active="false"/>
              </Node>
            </Scene>)");
        options.size = {540, 960};
        Launch();
        // The button exists only once the scene is loaded. Opening a page is a visible effect that
        // shows up among the events of an answer.
        Find("Go#")->Get<Button>()->onClick.Subscribe([] { platform::Platform::Get().browser->Open("https://go"); });
        Send("step 1");
    }

    Json Send(std::string_view line) const { return drive::Execute(Game(), line); }
};

TEST_F(ProtocolTest, NodesSayWhereAndWhetherTheyCanBeTapped) {
    const Json::Array nodes = Send("nodes").At("nodes").Items();
    // A path that is not listed gives a null value, which is how the test sees that Hidden is left
    // out.
    const auto node = [&](std::string_view path) {
        const auto found = std::ranges::find(nodes, path, [](const Json& n) { return n.At("path").AsText(); });
        return found == nodes.end() ? Json() : *found;
    };
    // Positions are halved and measured from the top left: the centre is at 100, 50 and the size
    // is 100 by 50, so the corner is at 50, 25.
    EXPECT_EQ(node("Page/Go#").At("rect").Write(), "[50.0,25.0,100.0,50.0]");
    // The label has no alpha of its own; the 0.5 comes from the group on Page.
    EXPECT_EQ(node("Page/Go#/Label").At("alpha").AsFloat(), 0.5f);
    EXPECT_TRUE(node("Page/Go#/Label").At("overflow").AsBool());
    EXPECT_TRUE(node("Page/Covered#").At("tap").IsNull());
    EXPECT_TRUE(node("Page/Hidden").IsNull());
    EXPECT_EQ(Send("nodes tappable").At("nodes"), Json(Json::Array{node("Page/Go#")}));

    const Json::Array tap = node("Page/Go#").At("tap").Items();
    const std::string opened = R"([{"kind":"open","name":"https://go"}])";
    // The tap point from the answer is fed back as it is, so the two commands have to share one
    // coordinate system.
    EXPECT_EQ(Send(Format("tap {0} {1}", tap[0].AsInt(), tap[1].AsInt())).At("events").Write(), opened);
    EXPECT_EQ(Send("press Page/Go#").At("events").Write(), opened);
}

TEST_F(ProtocolTest, ABadCommandAddsAnErrorAndRunsNoFrame) {
    for (const char* line : {"", "dance", "step", "step -1", "tap 1", "tap nan 1", "key f1", "focus 2", "nodes all",
                             "shot", "shot /no/such/folder.png"}) {
        const Json answer = Send(line);
        EXPECT_TRUE(answer.Find("error")) << line;
        // The fixture has run one frame, so a number above 1 would mean that the refused command
        // still moved the game on.
        EXPECT_EQ(answer.At("frame").AsInt(), 1) << line;
    }
    EXPECT_TRUE(Send("press Covered#").Find("error"));
}

TEST_F(ProtocolTest, ShotAndQuit) {
    LogWarning("odd");
    // The space in the name shows that the rest of the line is taken as one path.
    EXPECT_EQ(Send("shot " + (data.Path() / "a shot.png").string()).Write(),
              R"({"frame":1,"state":null,"backStack":[],"timeScale":1.0,)"
              R"("events":[{"kind":"log","text":"odd","level":"warning"}]})");
    EXPECT_EQ(Picture::Decode(data.Read("a shot.png")).value().Width(), 540);

    Prefs::SetInt("late", 1);
    Send("quit");
    EXPECT_FALSE(Game().IsRunning());
    // No step follows the change to the preferences, so quitting itself has to store it.
    EXPECT_NE(data.Read("prefs.json").find("late"), std::string::npos);
}

// Outside tools read the folder as soon as they have the answer.
TEST_F(ProtocolTest, AnAnswerComesOnceTheFramesFilesAreStored) {
    // Static, so that the callback can reach it without a capture, and atomic, because the write
    // may happen on another thread. It is reset below because it outlives a single run of the
    // test.
    static std::atomic<bool> tried;
    tried = false;
    // The writer's first write is held up, as by a slow disk, and then fails.
    const FullDisk slow(
        [](int) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            tried = true;
        },
        1);
    Prefs::SetInt("late", 1);
    // An answer given before the write was tried would find the flag still false, and would lack
    // the event for the failure.
    const Json answer = Send("step 1");
    EXPECT_TRUE(tried);
    EXPECT_THAT(answer.At("events").Write(), testing::HasSubstr("Cannot write"));
}

TEST_F(ProtocolTest, AKillLosesWhatNoFrameHasSaved) {
    Prefs::SetInt("saved", 1);
    // The frame is what stores the first value; the second is set after it and is lost with the
    // process.
    Step();
    Prefs::SetInt("unsaved", 1);
    Kill();
    Launch();
    EXPECT_TRUE(Prefs::HasKey("saved"));
    EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

}  // namespace
}  // namespace test
