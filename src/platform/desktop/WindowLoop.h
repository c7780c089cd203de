#pragma once

#include <chrono>

union SDL_Event;

namespace platform {

// Runs frames in the renderer's open window: hands its events to the engine, draws, and keeps the pace.
class WindowLoop {
public:
    // One frame and the wait after it. False once the window is closed or the application wants to quit.
    bool RunFrame();

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event);
    void Wait();

    Clock::time_point frameStart_ = Clock::now();
    Clock::time_point nextFrame_ = frameStart_;
    Clock::time_point lastActivity_ = frameStart_;
    bool closed_ = false;
};

}  // namespace platform
