/*
 * Holds the run's one Options record, which GameRun fills before booting.
 */
#include "app/Options.h"

#include "engine/core/PerRun.h"

namespace spades {

Options& RunOptions() {
    return engine::PerRun<Options>();
}

}  // namespace spades
