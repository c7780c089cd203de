#pragma once

#include <chrono>
#include <functional>

union SDL_Event;

namespace platform {

// Runs frames in the renderer's open window: hands its events to the engine, draws, and keeps the pace.
class WindowLoop {
public:
    // What the first picture can do without runs at the start of the frame after it.
    explicit WindowLoop(std::function<void()> afterFirstPicture = {})
        : afterFirstPicture_(std::move(afterFirstPicture)) {}

    // One frame and the wait after it. False once the window is closed or the application wants to quit.
    bool RunFrame();

    // Where the last frame's time went, in seconds.
    struct FrameCost {
        double update = 0;
        double drawList = 0;
        double display = 0;  // the graphics driver's share, waiting for the screen included
        bool drawn = false;
    };
    const FrameCost& LastFrame() const { return cost_; }

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void Wait();

    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point nextFrame_ = frameStart_;
    Clock::time_point lastActivity_ = frameStart_;
    FrameCost cost_;
    std::function<void()> afterFirstPicture_;
    bool closed_ = false;
};

}  // namespace platform
