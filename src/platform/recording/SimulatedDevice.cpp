/*
 * Answers from settable fields, and derives the network country and the safe area from them.
 */
#include "platform/recording/SimulatedDevice.h"

#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"
#include "platform/Platform.h"

namespace platform {

using engine::Screen;

SimulatedDevice& SimulatedDevice::Get() {
    return dynamic_cast<SimulatedDevice&>(*Platform::Get().device);
}

std::string SimulatedDevice::NetworkCountry() const {
    return networkCountry.value_or(engine::ToLower(locale.country));
}

engine::Rect SimulatedDevice::SafeArea() const {
    // y runs upwards: a height of 2000 with insetTop 100 and insetBottom 50 gives 50 to 1900.
    return engine::Rect::FromCorners({0, insetBottom}, {Screen::Width(), Screen::Height() - insetTop});
}

}  // namespace platform
