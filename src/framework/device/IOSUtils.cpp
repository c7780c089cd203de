/*
 * Writes the device facts for a support mail and plays haptic taps. Every tap ends in Tap, which
 * reads the vibration switch at the moment of playing.
 */
#include "framework/device/IOSUtils.h"

#include "engine/scene/Screen.h"
#include "framework/GameHooks.h"
#include "framework/timing/DelayManager.h"
#include "platform/Platform.h"

namespace spades {
namespace {

using platform::Haptics;
using platform::Platform;

void Tap(int effect) {
    if (GameHooks::Get().isVibrationOn()) Platform::Get().haptics->Vibrate(effect, 1);
}

}  // namespace

std::string IOSUtils::GetEmailContent() {
    const platform::DeviceFacts facts = Platform::Get().device->Facts();
    return std::string(10, '\n') + "Please don't delete the important info below!\n" +
           Format("Screen:{0}X{1}\nIOS Version:{2}\nModel:{3}\nApp Version:{4}\n", Screen::Width(), Screen::Height(),
                  facts.operatingSystem, facts.model, Platform::Get().applicationVersion);
}

void IOSVibration::PlayHeavyVibration() {
    Tap(Haptics::kHeavy);
}

void IOSVibration::PlayMediumVibration() {
    Tap(Haptics::kMedium);
}

void IOSVibration::PlaySoftVibration() {
    Tap(Haptics::kSoft);
}

void IOSVibration::PlaySpadesVibration() {
    // Tested here as well, so that no second tap is scheduled while vibration is off. The delayed
    // tap tests the switch again, so turning vibration off in between still silences it.
    if (!GameHooks::Get().isVibrationOn()) return;
    PlayMediumVibration();
    DelayManager::DelayCallBack(0.1f, PlayHeavyVibration);
}

}  // namespace spades
