/*
 * Collects a screenshot and the device's details, hands them to the mail share call and passes its
 * answer on.
 */
#include "services/rating/FeedbackMail.h"

#include "framework/device/AndroidUtils.h"
#include "platform/Platform.h"

namespace spades {

Routine SendFeedbackMail(std::function<void(bool)> onFinish) {
    constexpr int kLinesToWriteIn = 10;
    // The capture below has to stay behind this wait, so that it shows a completely drawn frame.
    co_await EndOfFrame();
    const platform::Platform& platform = platform::Platform::Get();
    const platform::DeviceFacts device = platform.device->Facts();
    // The blank lines come first, leaving room for the user's text above the details.
    const std::string body =
        std::string(kLinesToWriteIn, '\n') +
        Format("Please don't delete the important info below!\nAndroid Version:{0}\nModel:{1}\nApp Version:{2}\n",
               device.operatingSystem, device.model, platform.applicationVersion);
    const bool handedOver =
        AndroidUtils::ShareImageByEmail(AndroidUtils::ScreenCapture("EmailScreenCapture.jpg"),
                                        {platform.deployment.SupportAddress()}, "Support (Spades)", body);
    // Calling an empty std::function would throw, and the default is empty.
    if (onFinish) onFinish(handedOver);
}

}  // namespace spades
