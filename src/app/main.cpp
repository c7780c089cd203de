/*
 * Starts the windowed game: RunProgram reads the options and passes them to Play, which runs
 * frames until RunFrame returns false.
 */
#include "app/CommandLine.h"
#include "app/WindowedGame.h"

namespace {

void Play(const spades::Options& options) {
    spades::WindowedGame game(options);
    while (game.Loop().RunFrame()) {
    }
}

}  // namespace

int main(int argc, char** argv) {
    return spades::RunProgram(spades::Program::Game, argc, argv, Play);
}
