/*
 * Gives access to the one Config that PerRun keeps.
 */
#include "app/testing/AssetServer.h"

#include "engine/core/PerRun.h"

namespace spades::Tool {

Config& Config::Get() {
    return engine::PerRun<Config>();
}

}  // namespace spades::Tool
