#pragma once

#include <string_view>

#include "drive/Driver.h"
#include "engine/storage/Json.h"

namespace drive {

// Carries out one line of docs/driver.md and gives the answer. After "quit", or once the game has ended itself, the
// driver is no longer running.
engine::Json Execute(Driver& driver, std::string_view line);

}  // namespace drive
