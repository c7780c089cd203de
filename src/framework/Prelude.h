#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"

// The game speaks the engine's vocabulary without prefixes.
namespace spades {
using namespace engine;
}
