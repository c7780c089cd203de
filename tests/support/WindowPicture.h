#pragma once

#include "engine/render/Picture.h"

struct SDL_Window;

namespace test {

// What the X server shows in the window, from its top left corner.
engine::Picture WindowPicture(SDL_Window* window, int width, int height);

// The largest difference of a colour channel between two pictures of the same size.
int LargestDifference(const engine::Picture& a, const engine::Picture& b);

}  // namespace test
