/*
 * Replaces the services a Platform starts with by ones that act on the real desktop. Haptics have
 * no device of their own here: they become pulses of the installed vibrator, which plays them on a
 * controller. The gallery is left as the Platform made it.
 */
#include "platform/desktop/Desktop.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/desktop/ControllerVibrator.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopMailer.h"

namespace platform {
namespace {

class DesktopBrowser final : public Browser {
    bool Launch(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        engine::LogWarning("Cannot open {0}: {1}", url, SDL_GetError());
        return false;
    }
};

// The effects as short pulses of the vibrator.
class PulseHaptics final : public Haptics {
public:
    // Keeps a reference, so the vibrator must outlive this object.
    explicit PulseHaptics(Vibrator& vibrator) : vibrator_(vibrator) {}

    void Init() override {}
    void Vibrate(int effect, float intensity) override {
        using Step = Vibrator::Step;
        // Any effect other than heavy and medium gets the weakest pulse. Medium at intensity 0.5
        // plays 40 ms at amplitude 80.
        const Step pulse = effect == kHeavy ? Step{60, 255} : effect == kMedium ? Step{40, 160} : Step{25, 80};
        vibrator_.Pulse(pulse.milliseconds, static_cast<int>(static_cast<float>(pulse.amplitude) * intensity));
    }

private:
    Vibrator& vibrator_;
};

}  // namespace

void InstallDesktop(Platform& platform) {
    platform.journal.TurnOff();
    platform.device = std::make_unique<DesktopDevice>();
    platform.vibrator = std::make_unique<ControllerVibrator>();
    // Must come after the new vibrator is in place, or it would refer to the one just destroyed.
    // Whoever replaces the vibrator later must renew this too.
    platform.haptics = std::make_unique<PulseHaptics>(*platform.vibrator);
    platform.browser = std::make_unique<DesktopBrowser>();
    platform.mailer = std::make_unique<DesktopMailer>();
}

}  // namespace platform
