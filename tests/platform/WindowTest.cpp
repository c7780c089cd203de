// A real window on a display of its own, worked with xdotool.

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "platform/desktop/WindowLoop.h"
#include "support/Process.h"
#include "support/WindowPicture.h"

namespace test {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class Display {
public:
    Display() {
        setenv("DISPLAY", (":" + server_.ReadLine()).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~Display() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        server_.Signal(SIGTERM);
        server_.Wait();
    }

private:
    Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}};
};

// The display is the first base, so that it outlives the run's window.
class WindowTest : private Display, public EngineTest {
protected:
    // Applies xdotool's commands to the game's window.
    static void Xdotool(const std::string& commands) {
        Process tool(Words("timeout 60 xdotool search --sync --onlyvisible --name ^Spades$ " + commands));
        EXPECT_EQ(tool.Wait(), 0) << tool.Errors();
    }

    static bool Eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
        }
        return true;
    }

    bool RunUntil(const std::function<bool()>& condition) {
        return Eventually([&] { return loop_.RunFrame() && condition(); });
    }

private:
    platform::WindowLoop loop_;
};

TEST_F(WindowTest, ClicksAndKeysReachTheSceneAlsoBetweenSideBars) {
    PerRun<Renderer>().OpenWindow({"Spades", 360, 640});
    const Handle<Node> page = InstantiateText(R"(
        <Node name="Page" anchor="stretch">
          <Node name="Button" anchor="top-left" pos="150 -150" size="120"><Image/><Button/></Node>
          <Node name="Field" size="600 120">
            <InputField label="Label"/>
            <Node name="Label" anchor="stretch"><Text/></Node>
          </Node>
        </Node>)");
    int clicks = 0;
    page->GetInChildren<Button>()->onClick.Subscribe([&] { ++clicks; });

    // A click that arrives together with the focus only raises the window.
    Xdotool("windowmove 0 0 windowfocus --sync");
    ASSERT_TRUE(RunUntil([] { return Time::Frame() > 10; }));
    Xdotool("mousemove --window %1 50 50 click 1");
    ASSERT_TRUE(RunUntil([&] { return clicks == 1; }));
    Xdotool("key --window 0 Escape");
    ASSERT_TRUE(RunUntil([] { return Input::KeyPressed(Key::Back); }));

    // A picture of 180 x 320 between two bars of 210.
    Xdotool("windowsize 600 320");
    ASSERT_TRUE(RunUntil([] { return Screen::Width() == 180; }));
    Xdotool("mousemove --window %1 235 25 click 1");
    ASSERT_TRUE(RunUntil([&] { return clicks == 2; }));

    Xdotool("mousemove --window %1 300 160 click 1");
    ASSERT_TRUE(RunUntil(Input::WantsText));
    Xdotool("key --window 0 a x BackSpace b");
    EXPECT_TRUE(RunUntil([&] { return page->GetInChildren<InputField>()->GetText() == "ab"; }));
}

// Another program resizes the window again and again, several times within a frame too, while a square goes round and
// round: frames that copy only what changed must not reach beyond the driver's buffer, which ends the program, and once
// the window is still, at a size other than the first and of another shape, what it shows between the side bars is
// what a whole frame draws, also once the still graphics under the square are copied from an underlay.
TEST_F(WindowTest, AWindowResizedFromOutsideWhileSomethingMovesLivesAndShowsTheRightPicture) {
    PerRun<Renderer>().OpenWindow({"Spades", 360, 640});
    const Handle<Node> page = InstantiateText(R"(
        <Node name="Page" anchor="stretch">
          <Image color="#30506a"/>
          <Node name="Stripe" size="160 240"><Image color="#6a3050c0"/></Node>
          <Node name="Square" size="48"><Image color="#e8922a"/></Node>
        </Node>)");
    int step = 0;
    const auto turn = [&, square = page->Child(1)] {
        const float angle = 0.15f * static_cast<float>(++step);
        square->SetLocalPosition({90 * std::cos(angle), 160 * std::sin(angle), 0});
        return true;
    };
    Xdotool("windowmove 0 0");
    ASSERT_TRUE(RunUntil([&] { return turn() && Time::Frame() > 10; }));

    std::atomic<bool> resized = false;
    std::thread resizer([&] {
        for (int i = 0; i < 20; ++i) {
            Xdotool("windowsize 500 400 windowsize 300 700 windowsize 361 641");
            Xdotool("windowsize 600 320");
            Xdotool("windowsize 200 900 windowsize 360 640");
        }
        Xdotool("windowsize 500 800");
        resized = true;
    });
    const bool lived = RunUntil([&] { return turn() && resized; });
    resizer.join();
    ASSERT_TRUE(lived);

    ASSERT_TRUE(RunUntil([&] { return turn() && Screen::Width() == 450 && Screen::Height() == 800; }));
    const double before = PerRun<Renderer>().PixelsDrawn();
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) ASSERT_TRUE(RunUntil(turn));
    EXPECT_LT(PerRun<Renderer>().PixelsDrawn() - before, kFrames * 450 * 800 / 2) << "most frames drawn in part";
    const Picture whole = PerRun<Renderer>().RedrawnPicture();
    const Picture shown = WindowPicture(PerRun<Renderer>().Window(), {25, 0, 450, 800});
    EXPECT_LE(LargestDifference(shown, whole), 1);
}

// A still picture, its window resized from outside: the frame drawn for the new size may reach the window while the
// driver's buffer still has the old one, and nothing that moves would draw it again.
TEST_F(WindowTest, AStillPictureIsRightOnceItsWindowIsResized) {
    PerRun<Renderer>().OpenWindow({"Spades", 360, 640});
    InstantiateText(R"(
        <Node name="Page" anchor="stretch">
          <Image color="#30506a"/>
          <Node name="Corner" anchor="top" pos="0 -30" size="60"><Image color="#e8922a"/></Node>
          <Node name="Middle" size="120 200"><Image color="#6a3050c0"/></Node>
        </Node>)");
    Xdotool("windowmove 0 0");
    ASSERT_TRUE(RunUntil([&] { return Time::Frame() > 10; }));
    for (const auto& [width, height] : {std::pair(450, 800), std::pair(500, 700), std::pair(360, 640)}) {
        Xdotool(Format("windowsize {0} {1}", width, height));
        const auto resized = [&] {
            PixelSize size(0);
            SDL_GetWindowSize(PerRun<Renderer>().Window(), &size.x, &size.y);
            return size == PixelSize(width, height);
        };
        ASSERT_TRUE(RunUntil(resized));
        const int frame = Time::Frame();
        ASSERT_TRUE(RunUntil([&] { return Time::Frame() > frame + 30; }));
        const Picture whole = PerRun<Renderer>().RedrawnPicture();
        const PixelSize size(whole.Width(), whole.Height());
        const Vec2 corner = glm::floor(Vec2(PixelSize(width, height) - size) / 2.f);
        const Picture shown =
            WindowPicture(PerRun<Renderer>().Window(), Rect::FromCorners(corner, corner + Vec2(size)));
        EXPECT_LE(LargestDifference(shown, whole), 1) << width << "x" << height;
    }
}

TEST_F(WindowTest, TheGameRunsWithoutASoundDeviceAndEndsCleanly) {
    Process game({"env", "ALSOFT_DRIVERS=none", Process::Program("spades"), "--data-dir", data.Path()});
    Xdotool("windowfocus");
    EXPECT_TRUE(Eventually([&] {
        std::this_thread::sleep_for(20ms);
        return !data.Read("GameSetting.xml").empty();
    }));
    Xdotool("mousemove --window %1 200 400 click 1");

    // It arrives as the same event as the window's close button.
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_EQ(game.Errors().find("exception:"), std::string::npos) << game.Errors();
}

// Its start-up logs errors of its own, which reach the terminal only when asked for.
TEST_F(WindowTest, TheGameWritesItsLogOnTheTerminalOnlyWhenAsked) {
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, false}, {"--verbose", true}, {"--test-mode", true}};
    for (const auto& [option, isTold] : cases) {
        SCOPED_TRACE(option.value_or("no option"));
        const TempFolder folder;
        std::vector<std::string> command = {Process::Program("spades"), "--data-dir", folder.Path()};
        if (option) command.push_back(*option);
        Process game(command);
        Xdotool("windowfocus");
        EXPECT_TRUE(Eventually([&] {
            std::this_thread::sleep_for(20ms);
            return !folder.Read("GameSetting.xml").empty();
        }));
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
        EXPECT_EQ(game.Errors().find("error: [FirebaseLog] BannerStrategy: ") != std::string::npos, isTold)
            << game.Errors();
        if (!isTold) EXPECT_EQ(game.Errors(), "");
        EXPECT_THROW(game.ReadLine(), std::exception) << "standard output is not empty";
    }
}

}  // namespace
}  // namespace test
