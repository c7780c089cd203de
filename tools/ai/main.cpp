/*
 * Opens a window on the AITest scene and runs frames until the loop says stop. An exception during
 * setup or a frame becomes a line on stderr and a failing exit status.
 */
#include <filesystem>
#include <iostream>
#include <random>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "platform/desktop/WindowLoop.h"

using namespace engine;

int main() {
    // The log is the trace of every decision.
    console::Listen([](const LogMessage& message) { std::cout << message.text << '\n' << std::flush; });
    int status = EXIT_SUCCESS;
    try {
        const std::filesystem::path source = SPADES_SOURCE_DIR;
        resources::AddFolder(source / "assets");
        resources::AddFolder(source / "tools/ai/assets");
        // A new seed at each start, so the deals differ between runs.
        SeedRandom(std::random_device()());
        PerRun<Renderer>().OpenWindow({.title = "Spades: rule-based AI", .fitToDisplay = true});
        scene::Load("AITest");

        platform::WindowLoop loop;
        while (loop.RunFrame()) {
        }
    } catch (const std::exception& fault) {
        std::cerr << "spades-ai: " << fault.what() << '\n';
        status = EXIT_FAILURE;
    }
    // Reached after a failure too, when `loop` has already been destroyed with its block.
    Application::Shutdown();
    return status;
}
