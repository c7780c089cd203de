#pragma once

#include "platform/Platform.h"

namespace platform {

// Puts the desktop's forms in the place of the recording ones.
void InstallDesktop(Platform& platform);

}  // namespace platform
