#pragma once

#include <optional>

#include "app/GameRun.h"
#include "platform/desktop/WindowLoop.h"

namespace spades {

// The game in a window on the desktop, booted and ready for its first frame.
class WindowedGame {
public:
    explicit WindowedGame(const Options& options);

    platform::WindowLoop& Loop() { return loop_; }

private:
    // Opens the window and boots the game, which the loop needs first.
    struct Setup {
        Setup(const Options& options, std::optional<GameRun>& run);
    };

    // Made once there is a display, so that a start without one leaves no data folder behind.
    std::optional<GameRun> run_;
    Setup setup_;
    platform::WindowLoop loop_;
};

}  // namespace spades
