#pragma once

#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// What the window's back buffer holds when a frame begins, as the graphics driver tells it through GLX or EGL.
//
// Where GLX can copy part of the back buffer into the window, frames are shown so and the buffer keeps what was drawn.
// Such a driver sizes its buffer to the window only after a swap, and a copy reaching beyond the buffer is an X error,
// so a frame is copied only when the buffer is known to have the frame's size: learnt from the window's size just
// before and just after the first frame that follows a swap, when the driver sized it. Any other frame is swapped,
// whole, and the next one drawn whole. Should the window change size twice within that frame all the same, the X error
// of the failed copy is taken here, and the next frame is swapped.
//
// Through EGL, where the driver can say how many frames old the buffer is, it is asked; where it can promise to keep
// the buffer's pixels across a swap, it is asked to, and the buffer is always one frame old. Elsewhere nothing is known
// and every frame is drawn whole.
class BackBuffer {
public:
    // For the window whose OpenGL context is current.
    static BackBuffer OfCurrentWindow();

    // Whether some frames can be drawn onto what the last one left.
    bool Lasts() const { return kind_ != Kind::Unknown; }
    // As a frame begins: 1 for the frame shown last, 2 for the one before and so on; 0 when its pixels are unknown.
    int Age();
    // Copies these rectangles of a frame drawn at that size, in pixels from the top left, from the back buffer into
    // the window, which then needs no swap. False when the frame must be swapped instead.
    bool CopyToWindow(const std::vector<Rect>& rects, PixelSize frameSize);
    // Whether frames are copied into the window, so that one swapped instead may have been drawn into a buffer of
    // another size than the window's.
    bool Copies() const { return kind_ == Kind::GlxCopies; }

private:
    enum class Kind { Unknown, GlxCopies, EglTellsAge, EglKeeps };

    PixelSize WindowSize() const;

    Kind kind_ = Kind::Unknown;
    void* display_ = nullptr;
    unsigned long window_ = 0;
    void* surface_ = nullptr;
    void (*copySubBuffer_)(void*, unsigned long, int, int, int, int) = nullptr;
    // Where frames are copied: the buffer's size, known only some time after a swap.
    std::optional<PixelSize> bufferSize_;
    std::optional<PixelSize> sizeBefore_;
    // Until the first swap, when the buffer was sized is not known.
    bool mustSwap_ = true;
};

}  // namespace engine
