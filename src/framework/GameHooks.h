#pragma once

#include <functional>
#include <string>

#include "framework/Prelude.h"

namespace spades {

// What the framework needs of the game, which it may not include. The application fills these in at start-up; the
// defaults describe a fresh install.
struct GameHooks {
    static GameHooks& Get() { return PerRun<GameHooks>(); }

    // The name of a screen in the selected screen set.
    std::function<std::string(const std::string&)> decorateModuleName = [](const std::string& name) { return name; };
    std::function<bool()> isAlternativeScreenSet = [] { return false; };
    std::function<bool()> isTutorialRunning = [] { return false; };
    std::function<bool()> isVibrationOn = [] { return true; };

    std::function<int()> cardFaceIndex = [] { return 0; };
    std::function<int()> cardBackIndex = [] { return 0; };
    std::function<void()> resetCardFace = [] {};

    std::function<void()> updateBannerPosition = [] {};
    // One line for the exception records.
    std::function<std::string()> describeExperiments = [] { return std::string(); };
};

}  // namespace spades
