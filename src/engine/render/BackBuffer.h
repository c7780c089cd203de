#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What the window's back buffer holds when a frame begins, as the graphics driver tells it through GLX or EGL. Where
// the driver can copy part of the back buffer into the window, frames are shown so and never swapped, so that the
// buffer keeps what was drawn. Else, where it can say how old the buffer is, it is asked; where it can promise to keep
// the buffer's pixels across a swap, it is asked to. Elsewhere nothing is known and every frame is drawn whole.
class BackBuffer {
public:
    // For the window whose OpenGL context is current.
    static BackBuffer OfCurrentWindow();

    // 1 for the frame shown last, 2 for the one before and so on; 0 when its pixels are unknown.
    int Age() const;
    // Copies these rectangles, in the window's pixels from the top left, from the back buffer into the window, which
    // then needs no swap. False where the driver cannot.
    bool CopyToWindow(const std::vector<Rect>& rects, int windowHeight) const;

private:
    enum class Kind { Unknown, GlxCopies, GlxTellsAge, EglTellsAge, EglKeeps };

    Kind kind_ = Kind::Unknown;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
    void* surface_ = nullptr;
    void (*copySubBuffer_)(void*, unsigned long, int, int, int, int) = nullptr;
};

}  // namespace engine
