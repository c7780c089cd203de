#pragma once

#include "platform/Device.h"

namespace platform {

// An upright screen without cut-outs, whose language and country come from the locale variables.
class DesktopDevice final : public Device {
public:
    DeviceFacts Facts() const override;
    Locale GetLocale() const override;
    std::string NetworkCountry() const override;
    Orientation GetOrientation() const override { return Orientation::Portrait; }
    engine::Rect SafeArea() const override;
    std::optional<int> NotchHeight() const override { return std::nullopt; }
};

}  // namespace platform
