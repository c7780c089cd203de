/*
 * Runs the device helpers against a simulated device. Outgoing requests such as vibration and mail
 * are read back from the platform's journal, while screen size, insets, notch, system version and
 * orientation are set by the test before the managers look at them. Layout results are in canvas
 * units, not in pixels.
 */
#include <gmock/gmock.h>

#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "framework/GameHooks.h"
#include "framework/device/AndroidUtils.h"
#include "framework/device/AndroidVibration.h"
#include "framework/device/CanvasSize.h"
#include "framework/device/SafeAreaManager.h"
#include "platform/Platform.h"
#include "platform/recording/SimulatedDevice.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using platform::Orientation;
using testing::ElementsAre;

class DeviceTest : public test::EngineTest {
protected:
    // Keeps just the names of the journal's entries, in order, so a test can compare all its
    // requests with one list.
    static std::vector<std::string> Requests() {
        std::vector<std::string> names;
        for (const auto& entry : platform::Platform::Get().journal.Take()) names.push_back(entry.name);
        return names;
    }
    platform::SimulatedDevice& device = platform::SimulatedDevice::Get();
};

TEST_F(DeviceTest, VibrationPatternsStartAtOnceAndObeyTheSwitch) {
    // Each step reads duration@strength. A pulse length of 0 becomes 500, and the 200 is the
    // silent gap between the two pulses. The leading 0@0 leaves no wait before the first.
    AndroidVibration::VibratePattern(0, 200, 2, 128);
    // The negative gap does no harm and a count of 0 still gives one pulse of 100.
    AndroidVibration::VibratePattern(100, -5, 0, 50);
    GameHooks::Get().isVibrationOn = [] { return false; };
    AndroidVibration::Vibrate(30, 100);
    AndroidVibration::VibratePattern(100, 0, 1, 50);
    // Cancelling gets through with the switch off, unlike the two calls before it.
    AndroidVibration::Cancel();
    EXPECT_THAT(Requests(), ElementsAre("0@0 500@128 200@0 500@128", "0@0 100@50", "cancel"));
}

TEST_F(DeviceTest, TheSupportMailNeedsItsScreenshot) {
    Screen::SetSize(90, 160);
    // No picture has been written yet, so this mail must leave no request. The next call takes the
    // path that ScreenCapture() returns.
    AndroidUtils::ShareImageByEmail(data.Path() / "shot.jpg", {"help@example.com"}, "Without", "");
    AndroidUtils::ShareImageByEmail(AndroidUtils::ScreenCapture("shot.jpg"), {"help@example.com"}, "With", "");
    EXPECT_THAT(Requests(), ElementsAre("With"));
    EXPECT_EQ(Picture::Decode(data.Read("shot.jpg")).value().Height(), 160);
}

TEST_F(DeviceTest, AWideScreenMatchesTheHeight) {
    Screen::SetSize(1536, 2048);
    device.insetTop = 64;
    InstantiateText(R"(<Node name="canvas"><CanvasScaler/><CanvasScaleFitter/><CanvasSize bgRect="."/></Node>)");
    EXPECT_EQ(CanvasSize::Width(), 1080);
    StepSeconds(0.3f);
    // The screen is 1536 / 2048 = 0.75 as wide as it is high, and 0.75 * 1920 = 1440. Until the
    // frames have run, the width is still 1080.
    EXPECT_FLOAT_EQ(CanvasSize::Width(), 1440);
    // The inset is scaled with the height: 64 * 1920 / 2048 = 60.
    EXPECT_THAT(SafeAreaManager::Instance()->GetAreaOffset(), ElementsAre(testing::FloatEq(60), 0, 0, 0));
}

TEST_F(DeviceTest, AnOldSystemsNotchFollowsTurnsToPortrait) {
    Screen::SetSize(1080, 2340);
    device.notchHeight = 80;
    device.facts.operatingSystem = "Android OS 9 / API-28";
    const Handle<SafeAreaManager> manager = SafeAreaManager::Instance();
    // Under API 28 the simulated notch height is left out of the offset; under API 26, set below,
    // it counts.
    EXPECT_THAT(manager->GetAreaOffset(), ElementsAre(0, 0, 0, 0));

    int layouts = 0;
    manager->safeAreaAction.Subscribe([&](Orientation) { ++layouts; });
    device.facts.operatingSystem = "Android OS 8.0.0 / API-26";
    device.orientation = Orientation::LandscapeLeft;
    StepSeconds(1);
    // A turn to landscape must not cause a layout.
    EXPECT_EQ(layouts, 0);
    device.orientation = Orientation::PortraitUpsideDown;
    StepSeconds(1);
    EXPECT_EQ(layouts, 2);
    // Held upside down, the offset moves from the first place, where the top inset goes, to the
    // second.
    EXPECT_THAT(manager->GetAreaOffset(), ElementsAre(0, 100, 0, 0));
    EXPECT_EQ(manager->GetBannerPos(), Vec2(0, 100));
}

}  // namespace
}  // namespace spades
