#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameRun.h"
#include "engine/input/Input.h"
#include "platform/Journal.h"

namespace drive {

// Kinds: "log" (the name is the text; details: "level"), "sound" (details: "pitch"), and those of the platform's
// journal.
using GameEvent = platform::Journal::Entry;

// The whole game, with its real input and files, on a virtual clock and without a window. One at a time in a process.
// Positions are pixels from the top left. Each kind of input runs the frames it needs.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    // `beforeBoot` may change the platform, the assets or the stored state. Throws with a line for the user.
    explicit Driver(const spades::Options& options, const std::function<void()>& beforeBoot = {});

    // Stops early when the game wants to quit. Returns once the frames' files are stored.
    void Step(int frames = 1);
    // Runs after each frame that Step runs, until replaced.
    void AfterEachFrame(std::function<void()> look) { afterEachFrame_ = std::move(look); }
    // Whether the condition came to hold within that much time.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    void Down(engine::Vec2 pixel);
    void Move(engine::Vec2 pixel);
    void Up();
    void Tap(engine::Vec2 pixel);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void Wheel(engine::Vec2 pixel, float notches);
    void PressKey(engine::Key key);
    void Type(std::string text);
    void Drop(std::filesystem::path file);
    void Focus(bool focused);

    // Waits until a node of that name (see FindNodes) can be tapped and has come to rest, and gives the point.
    std::optional<engine::Vec2> AwaitTappable(std::string_view name, float seconds);

    // A PNG file. Throws when it cannot be written.
    static void Shot(const std::filesystem::path& file);

    // The table's state; empty before there is one.
    static std::string State();
    // Bottom first.
    static std::vector<std::string> BackStack();

    // The events since the last call.
    std::vector<GameEvent> TakeEvents();
    // Ends the run as closing the window does. Only TakeEvents may follow.
    void Quit() { run_.reset(); }
    bool IsRunning() const { return run_.has_value(); }

private:
    void CollectJournal();
    void Listen();

    platform::Journal events_;
    engine::Vec2 pointer_{0};
    std::function<void()> afterEachFrame_;
    // Last, because the end of the run still adds events.
    std::optional<spades::GameRun> run_;
};

}  // namespace drive
