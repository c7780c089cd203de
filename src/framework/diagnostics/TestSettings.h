#pragma once

#include "engine/core/PerRun.h"

namespace spades {

// What the test panel's commands can change in the game.
struct TestSettings {
    static TestSettings& Get() { return engine::PerRun<TestSettings>(); }

    // Every round gives the user's side enough points to win.
    bool setEndPoint = false;
    // The deal, in test mode only: the vibration's amplitude and milliseconds, and the milliseconds between cards.
    int strength = 60;
    int vibrateTime = 50;
    int dealTime = 60;
};

}  // namespace spades
