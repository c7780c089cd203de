#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

struct SDL_Window;

namespace test {

// What the X server shows in that rectangle of the window, in pixels from its top left corner.
engine::Picture WindowPicture(SDL_Window* window, const engine::Rect& rect);

// The largest difference of a colour channel between two pictures of the same size.
int LargestDifference(const engine::Picture& a, const engine::Picture& b);

}  // namespace test
