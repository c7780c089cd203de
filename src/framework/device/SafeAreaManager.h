#pragma once

#include <array>

#include "engine/core/Event.h"
#include "framework/SingletonMono.h"
#include "platform/Device.h"

namespace spades {

// The strips at the screen's edges that a notch or the system takes.
class SafeAreaManager : public SingletonMono<SafeAreaManager> {
public:
    enum Side { kTop, kBottom, kLeft, kRight };
    // In canvas units, by Side.
    using Insets = std::array<float, 4>;

    const Insets& GetAreaOffset();
    // The safe area's lower left corner in pixels.
    Vec2 GetBannerPos();

    void SetSafeArea();
    // `scale` turns pixels into canvas units.
    void SetAndroidSafeArea(float scale);
    void SetIOSSafeArea(float scale);
    // Takes the insets from the notch on old systems whose safe area does not know of it, and tells whether it did.
    bool GetHWSafeInfo(float scale);
    static bool IsVersionLess9();
    void CheckDeviceOrientation();

    // Raised when the insets may have changed.
    Event<platform::Orientation> safeAreaAction;

private:
    void Init() override { SetSafeArea(); }
    void OnUpdate() override;

    Insets offsetInfos_{};
    // Whether offsetInfos_ has been measured.
    bool measured_ = false;
    platform::Orientation cur_ = platform::Orientation::Unknown;
};

}  // namespace spades
