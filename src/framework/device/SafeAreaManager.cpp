/*
 * Works out the strips at the screen's edges that content should keep clear of, and stores them in
 * canvas units. Measuring tries the notch height of old systems first and otherwise uses the safe
 * area that the system reports. GetAreaOffset measures only if nothing has been measured yet;
 * after that, turns of the device seen by OnUpdate bring new values and tell the listeners and the
 * banner.
 */
#include "framework/device/SafeAreaManager.h"

#include "engine/scene/Screen.h"
#include "framework/GameHooks.h"
#include "framework/device/CanvasSize.h"
#include "framework/timing/DelayManager.h"
#include "platform/Platform.h"

namespace spades {
namespace {

using platform::Orientation;

// In pixels, added to the notch before scaling.
constexpr int kNotchMargin = 20;
// The system reports the new safe area some time after a turn.
constexpr float kSettleDelay = 0.5f;

const platform::Device& TheDevice() {
    return *platform::Platform::Get().device;
}

float UnitsPerPixel() {
    // Uses the side on which the canvas keeps its reference length. A canvas 1080 wide on a screen
    // of 1440 pixels gives 0.75.
    return CanvasSize::matchWidth() ? CanvasSize::Width() / Screen::Width() : CanvasSize::Height() / Screen::Height();
}

}  // namespace

REGISTER_COMPONENT(SafeAreaManager);

const SafeAreaManager::Insets& SafeAreaManager::GetAreaOffset() {
    if (!measured_) SetSafeArea();
    return offsetInfos_;
}

Vec2 SafeAreaManager::GetBannerPos() {
    // GetHWSafeInfo is more than a test: when it succeeds it has just rewritten the insets that
    // are read here.
    return GetHWSafeInfo(UnitsPerPixel()) ? Vec2(0, GetAreaOffset()[kBottom]) : TheDevice().SafeArea().Min();
}

void SafeAreaManager::SetSafeArea() {
    SetAndroidSafeArea(UnitsPerPixel());
}

void SafeAreaManager::SetAndroidSafeArea(float scale) {
    if (GetHWSafeInfo(scale)) return;
    const Rect safe = TheDevice().SafeArea();
    Log("screenWidth = {0}, screenHeight = {1}, safeArea = (x:{2}, y:{3}, width:{4}, height:{5})", Screen::Width(),
        Screen::Height(), safe.x, safe.y, safe.width, safe.height);
    const Vec2 beyond = Vec2(Screen::Width(), Screen::Height()) - safe.Max();
    // In the order of Side. The safe area's y counts from the bottom, so on a screen 2400 high
    // with a safe area from 60 to 2300, the top strip is 100 pixels and the bottom one 60.
    offsetInfos_ = {beyond.y * scale, safe.y * scale, safe.x * scale, beyond.x * scale};
    measured_ = true;
}

void SafeAreaManager::SetIOSSafeArea(float /*scale*/) {
    LogError("[TestInfo] iOS SafeTop:{0} SafeBottom:{1}", GetAreaOffset()[kTop], GetAreaOffset()[kBottom]);
}

bool SafeAreaManager::GetHWSafeInfo(float scale) {
    const std::optional<int> notch = TheDevice().NotchHeight();
    if (!notch || !IsVersionLess9()) return false;
    const Side side = TheDevice().GetOrientation() == Orientation::PortraitUpsideDown ? kBottom : kTop;
    // Clears the strips of an earlier orientation, as the notch takes just one side. A notch of 80
    // at scale 0.75 gives (80 + 20) * 0.75 = 75.
    offsetInfos_ = {};
    offsetInfos_[side] = (*notch + kNotchMargin) * scale;
    measured_ = true;
    return true;
}

// The system's text reads like "Android OS 8.1.0 / API-27".
bool SafeAreaManager::IsVersionLess9() {
    const std::vector<std::string> halves = Split(TheDevice().Facts().operatingSystem, "/");
    if (halves.size() < 2) return false;
    const std::vector<std::string> words = Words(halves.front());
    // The version is the third word before the slash, "8.1.0" in the text above.
    return words.size() >= 3 && ParseFloat(words[2]).value_or(0) < 9;
}

void SafeAreaManager::CheckDeviceOrientation() {
    // Measured first, so that listeners find the new insets when they are called.
    SetSafeArea();
    safeAreaAction(cur_);
    GameHooks::Get().updateBannerPosition();
}

void SafeAreaManager::OnUpdate() {
    const Orientation now = TheDevice().GetOrientation();
    // The new orientation is stored even when the next line returns, so coming back from landscape
    // counts as a turn. The first portrait reading counts too, since cur_ starts as Unknown.
    if (std::exchange(cur_, now) == now) return;
    if (now != Orientation::Portrait && now != Orientation::PortraitUpsideDown) return;
    CheckDeviceOrientation();
    // Listeners are therefore called twice for one turn and must bear being called again with the
    // same orientation.
    DelayManager::DelayCallBack(kSettleDelay, [this] { CheckDeviceOrientation(); }, {this});
}

}  // namespace spades
