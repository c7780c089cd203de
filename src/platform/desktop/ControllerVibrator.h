/*
 * Declares a vibrator that keeps its pattern and its place in it between frames.
 */
#pragma once

#include <cstddef>

#include "platform/Vibrator.h"

namespace platform {

// The rumble of the first game controller that has one.
class ControllerVibrator final : public Vibrator {
public:
    ControllerVibrator();
    // A copy would quit the SDL subsystem a second time for a single start.
    ControllerVibrator(const ControllerVibrator&) = delete;
    ControllerVibrator& operator=(const ControllerVibrator&) = delete;
    ~ControllerVibrator() override;

    void Play(std::vector<Step> steps, int repeatFrom) override;
    void Cancel() override;
    void Update() override;

private:
    void Rumble(const Step& step) const;

    bool ready_;
    std::vector<Step> steps_;
    int repeatFrom_ = kOnce;
    // The step to start next, which is one past the one playing.
    std::size_t next_ = 0;
    // In seconds of engine::Time::RealSinceStart; 0 makes the first step due at once.
    double nextTime_ = 0;
};

}  // namespace platform
