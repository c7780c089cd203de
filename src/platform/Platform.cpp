/*
 * Builds the set of services that a run starts with.
 */
#include "platform/Platform.h"

#include "engine/core/PerRun.h"
#include "platform/local/LocalGallery.h"
#include "platform/recording/Recorders.h"
#include "platform/recording/SimulatedDevice.h"

namespace platform {

Platform& Platform::Get() {
    // One Platform serves the whole run, so services swapped in through Get are seen by later
    // callers.
    return engine::PerRun<Platform>();
}

// The journal is declared before the services, so it already exists when they receive it.
Platform::Platform()
    : device(std::make_unique<SimulatedDevice>()),
      vibrator(std::make_unique<RecordingVibrator>(journal)),
      haptics(std::make_unique<RecordingHaptics>(journal)),
      browser(std::make_unique<RecordingBrowser>(journal)),
      mailer(std::make_unique<RecordingMailer>(journal)),
      gallery(std::make_unique<LocalGallery>()) {}

}  // namespace platform
