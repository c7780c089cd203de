#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// One run of the program, from the first use of anything in the engine to Shutdown.
class Application {
public:
    // Input, start callbacks, per-frame callbacks, routines, tweens, destruction, saving changed preferences.
    // The host draws afterwards if it wants to.
    static void RunFrame(float realSeconds);

    // Raises Quitting, destroys the scene, saves the preferences and forgets all state, so that a new run can begin.
    static void Shutdown();

    // Asks the host to end the run after this frame.
    static void Quit();
    // Ends the run as one that cannot go on, such as a game whose assets cannot be read: the frame in which it is
    // called ends by throwing the reason to the host, which says it and fails.
    static void Fail(std::string reason);
    static bool WantsToQuit();
    static Event<>& Quitting();

    static bool HasFocus();
    // A change calls OnFocus of every live component.
    static void SetFocus(bool focused);
    // While a page of the platform covers the game, it has no focus and game time stands still.
    static void SetCovered(bool covered);

    // The private data folder.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
};

}  // namespace engine
