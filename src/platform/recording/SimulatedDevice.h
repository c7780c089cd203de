#pragma once

#include "platform/Device.h"

namespace platform {

// A device that is whatever its fields say.
struct SimulatedDevice final : Device {
    // The device of this run; throws when the host has put another kind in its place.
    static SimulatedDevice& Get();

    DeviceFacts Facts() const override { return facts; }
    Locale GetLocale() const override { return locale; }
    std::string NetworkCountry() const override;
    Orientation GetOrientation() const override { return orientation; }
    engine::Rect SafeArea() const override;
    std::optional<int> NotchHeight() const override { return notchHeight; }

    DeviceFacts facts{"simulated", "Simulated phone", "0", "Simulated OS", 4096, 4, "Simulated processor"};
    Locale locale{"en", "US"};
    // The locale's country unless set.
    std::optional<std::string> networkCountry;
    Orientation orientation = Orientation::Portrait;
    // Pixels outside the safe area.
    int insetTop = 0;
    int insetBottom = 0;
    std::optional<int> notchHeight;
};

}  // namespace platform
