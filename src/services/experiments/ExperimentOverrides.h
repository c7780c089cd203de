#pragma once

#include "framework/Prelude.h"

namespace spades {

// Command-line switches that reach what no player is assigned. Each overrides a flag at the end of its experiment's
// start-up routine and stores nothing.
struct ExperimentOverrides {
    static ExperimentOverrides& Get() { return PerRun<ExperimentOverrides>(); }

    bool alternativeScreens = false;
    bool libraryAI = false;
};

}  // namespace spades
