#pragma once

#include "engine/scene/Screen.h"
#include "framework/Singleton.h"

namespace spades {

// The screen's size in pixels when it was first asked for.
struct ScreenWH : Singleton<ScreenWH> {
    const int width = Screen::Width();
    const int height = Screen::Height();
};

}  // namespace spades
