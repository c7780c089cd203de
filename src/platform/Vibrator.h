#pragma once

#include <vector>

namespace platform {

// Never fails: without the hardware nothing happens.
class Vibrator {
public:
    struct Step {
        long milliseconds = 0;
        int amplitude = 0;  // 0 is off, 255 the strongest.
        bool operator==(const Step&) const = default;
    };
    static constexpr int kOnce = -1;

    virtual ~Vibrator() = default;

    // Replaces what is playing. After the last step it goes on from step `repeatFrom`, unless that is kOnce.
    virtual void Play(std::vector<Step> steps, int repeatFrom) = 0;
    virtual void Cancel() = 0;
    // For the frame loop.
    virtual void Update() {}

    void Pulse(long milliseconds, int amplitude) { Play({{milliseconds, amplitude}}, kOnce); }
};

}  // namespace platform
