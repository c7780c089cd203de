#pragma once

#include "app/Options.h"
#include "platform/desktop/DataFolder.h"

namespace spades {

// One run of the game, in a window or under the driver. The host makes this, sets up its screen and platform, calls
// Boot and runs frames. Whatever throws here does so with a line for the user.
class GameRun {
public:
    // Claims the data folder and sets the assets, the seed and the deployment.
    explicit GameRun(const Options& options);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    // Ends as a phone does: the game loses focus, then quits.
    ~GameRun();

    static void Boot();

private:
    platform::DataFolder dataFolder_;
};

}  // namespace spades
