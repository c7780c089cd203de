#include <iostream>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/WindowLoop.h"

namespace {

using namespace engine;

void OpenWindow(const spades::Options& options) {
    WindowOptions window{.title = "Spades", .fitToDisplay = !options.size};
    if (options.size) {
        window.width = options.size->width;
        window.height = options.size->height;
    }
    PerRun<Renderer>().OpenWindow(window);
    PerRun<Renderer>().SetIcon(Sprite::Load("art/brand/icon").ToPicture());
}

void Play(const spades::Options& options) {
    console::ListenOnAnyThread([verbose = options.testMode](const LogMessage& message) {
        if (verbose || message.level != LogLevel::Log)
            std::cerr << ToString(message.level) << ": " << message.text << '\n';
    });
    const spades::GameRun run(options);
    OpenWindow(options);
    AudioOutput::Open();
    platform::InstallDesktop(platform::Platform::Get());
    spades::GameRun::Boot();

    platform::WindowLoop loop;
    while (loop.RunFrame()) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    return spades::RunProgram(spades::Program::Game, argc, argv, Play);
}
