#pragma once

#include "app/Options.h"
#include "platform/Deployment.h"
#include "platform/desktop/DataFolder.h"

namespace spades {

// One run of the game, in a window or under the driver. The host makes this once it has checked what it needs of its
// own, such as a display, sets up its screen and platform, calls Boot and runs frames. Whatever throws here does so
// with a line for the user; what fails before the data folder is claimed leaves the disk as it was.
class GameRun {
public:
    // Checks the assets and the deployment, and only then claims the data folder and sets the seed.
    explicit GameRun(const Options& options);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    // Ends as a phone does: the game loses focus, then quits.
    ~GameRun();

    static void Boot();

private:
    GameRun(const Options& options, platform::Deployment deployment);

    platform::DataFolder dataFolder_;
};

}  // namespace spades
