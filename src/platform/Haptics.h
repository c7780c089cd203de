#pragma once

namespace platform {

// The system's ready-made taps.
class Haptics {
public:
    static constexpr int kHeavy = 1522;
    static constexpr int kMedium = 1523;
    static constexpr int kSoft = 1526;

    virtual ~Haptics() = default;

    virtual void Init() = 0;
    // The intensity is 0..1.
    virtual void Vibrate(int effect, float intensity) = 0;
};

}  // namespace platform
