#pragma once

namespace engine {

// What the window's back buffer holds when a frame begins, as the graphics driver tells it through EGL. Where the
// driver can say how many frames old the buffer is, it is asked; where it can promise to keep the buffer's pixels
// across a swap, it is asked to, and the buffer is always one frame old. Elsewhere (GLX, or a driver that promises
// neither) nothing is known and every frame is drawn whole.
class BackBuffer {
public:
    // For the window whose OpenGL context is current.
    static BackBuffer OfCurrentWindow();

    // 1 for the frame shown last, 2 for the one before and so on; 0 when its pixels are unknown.
    int Age() const;

private:
    void* display_ = nullptr;
    void* surface_ = nullptr;
    bool canTellAge_ = false;
    bool kept_ = false;
};

}  // namespace engine
