#pragma once

#include <string>

namespace spades {

struct IOSUtils {
    // Room to write in, then the facts that support needs.
    static std::string GetEmailContent();
    static void SendEmail() {}
};

// The system's ready-made taps. They do nothing while vibration is switched off.
struct IOSVibration {
    static void PlayHeavyVibration();
    static void PlayMediumVibration();
    static void PlaySoftVibration();
    static void PlaySpadesVibration();
};

}  // namespace spades
