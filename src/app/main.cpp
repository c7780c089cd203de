#include <iostream>

#include "app/CommandLine.h"
#include "app/WindowedGame.h"
#include "engine/core/Log.h"

namespace {

using namespace engine;

void Play(const spades::Options& options) {
    console::ListenOnAnyThread([verbose = options.testMode](const LogMessage& message) {
        if (verbose || message.level != LogLevel::Log)
            std::cerr << ToString(message.level) << ": " << message.text << '\n';
    });
    spades::WindowedGame game(options);
    while (game.Loop().RunFrame()) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    return spades::RunProgram(spades::Program::Game, argc, argv, Play);
}
