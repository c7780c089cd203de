#pragma once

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
        explicit Setup(const Options& options);
    };

    GameRun run_;
    Setup setup_;
    platform::WindowLoop loop_;
};

}  // namespace spades
