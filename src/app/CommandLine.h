#pragma once

#include <functional>

#include "app/Options.h"

namespace spades {

enum class Program { Game, Driver };

// The whole of a main function: reads the options and runs the body. A bad option, or an exception from the body,
// becomes one line on standard error and a non-zero status.
int RunProgram(Program program, int argc, char** argv, const std::function<void(const Options&)>& body);

}  // namespace spades
