#include <csignal>
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Protocol.h"

namespace {

void Serve(const spades::Options& options) {
    drive::Driver driver(options);
    // A reader that has gone must not kill the run before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
        // Each answer at once, for the reader waits for it.
        std::cout << drive::Execute(driver, line).Write() << '\n' << std::flush;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return spades::RunProgram(spades::Program::Driver, argc, argv, Serve);
}
