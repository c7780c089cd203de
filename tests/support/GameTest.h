#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "support/EngineTest.h"

namespace test {

// The whole game in this process, played through real input on a fresh data folder. Nodes are named as for
// drive::FindNodes. A stall or a missing node throws, which ends the test. The test also fails on any warning, error or
// exception that it has not taken with TakeLog, and when a "Not Found" text is on the screen after a wait.
class GameTest : public testing::Test {
protected:
    static constexpr float kPatience = 30;

    GameTest();
    ~GameTest() override;

    // Starts the game and runs until the table's state machine has a state.
    void Start();
    // Starts the game and runs no frame.
    void Launch();
    // Ends it as closing the window does.
    void Quit();
    // Ends it and leaves the files as they are now, as when the process is killed.
    void Kill();
    void Restart();
    void RestartAfterKill();
    // Changes the stored preferences while the game is not running: `EditPrefs([] { Prefs::SetInt("Key", 1); })`.
    void EditPrefs(const std::function<void()>& edit) const;

    drive::Driver& Game() const;
    void Step(int frames = 1) const { Game().Step(frames); }
    void StepSeconds(float seconds) const;
    void RunUntil(const std::function<bool()>& condition, float seconds = kPatience,
                  std::string_view what = "a condition");
    void AwaitState(std::string_view state, float seconds = kPatience);
    // Until a node of that name is active, or none is.
    void AwaitShown(std::string_view name, float seconds = kPatience);
    void AwaitGone(std::string_view name, float seconds = kPatience);

    // These wait until the node can be tapped. Positions are pixels from the top left.
    engine::Vec2 AwaitTappable(std::string_view name, float seconds = kPatience);
    void Tap(std::string_view name, float seconds = kPatience);
    void Tap(engine::NodeRef node, float seconds = kPatience);
    void Drag(std::string_view name, engine::Vec2 offset);
    // Waits for the video that the game has asked for, and sits through it until its page has closed.
    void WatchVideo();
    void Back() const { Game().PressKey(engine::Key::Back); }

    static std::string State() { return drive::Driver::State(); }
    static std::vector<std::string> BackStack() { return drive::Driver::BackStack(); }
    static bool IsShown(std::string_view name) { return !drive::FindNodes(name).empty(); }
    static bool IsTappable(std::string_view name) { return drive::FindTappable(name).has_value(); }
    // The first active node of that name.
    static engine::Handle<engine::Node> Find(std::string_view name);
    // How the first active node of that name looks to the player.
    static drive::NodeInfo Seen(std::string_view name);
    // The middle of its rectangle, in pixels.
    static engine::Vec2 CentreOf(std::string_view name);
    // The text of that node or, failing that, the first one below it.
    static std::string TextOf(std::string_view name);
    // The paths of the visible texts that do not fit.
    static std::vector<std::string> OverflowingTexts();
    // Writes NAME.png to the folder that $SPADES_SHOTS names; without it, does nothing.
    static void Shot(std::string_view name);

    // Remove the events of one kind so far and give them, or their names.
    std::vector<drive::GameEvent> TakeEvents(std::string_view kind);
    std::vector<std::string> TakeNames(std::string_view kind);
    // Removes the log messages that hold the text and gives their number.
    int TakeLog(std::string_view text);

    TempFolder data;
    // Searched before the game's assets.
    TempFolder assets;
    // Seed 1, 31 January 2027 at ten, en_US, 1080 x 1920. Changes hold from the next start.
    spades::Options options;
    // Runs at each start before the first scene: the place to change the platform or the deployment.
    std::function<void()> beforeBoot;

private:
    void CollectEvents();
    [[noreturn]] void Stall(std::string_view what) const;
    static void CheckTexts();

    std::unique_ptr<drive::Driver> driver_;
    std::vector<drive::GameEvent> events_;
};

}  // namespace test
