#pragma once

#include <optional>

#include "app/GameRun.h"
#include "platform/desktop/WindowLoop.h"

namespace spades {

// The game in a window on the desktop, booted and ready for its first frame.
class WindowedGame {
public:
    explicit WindowedGame(const Options& options);

    platform::WindowLoop& Loop() { return *loop_; }

private:
    GameRun run_;
    std::optional<platform::WindowLoop> loop_;
};

}  // namespace spades
