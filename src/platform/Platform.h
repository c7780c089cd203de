#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "platform/Browser.h"
#include "platform/Deployment.h"
#include "platform/Device.h"
#include "platform/Gallery.h"
#include "platform/Haptics.h"
#include "platform/Journal.h"
#include "platform/Mailer.h"
#include "platform/Vibrator.h"

namespace platform {

// The phone of this run: `Platform::Get().browser->Open(url)`. It starts with the forms of recording/, which only write
// to the journal; the windowed host swaps in those of desktop/. Get is for the main thread.
struct Platform {
    static Platform& Get();
    Platform();

    // Declared first, so that services with threads can report until they are destroyed.
    Journal journal;
    // Raised by the driver between frames. A service with threads of its own subscribes, and returns once they are
    // idle.
    engine::Event<> comeToRest;

    std::string applicationVersion;
    Deployment deployment;
    // Where files for other programs go; empty when the data folder has to serve.
    std::filesystem::path externalFilesFolder;

    std::unique_ptr<Device> device;
    std::unique_ptr<Vibrator> vibrator;
    std::unique_ptr<Haptics> haptics;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<Mailer> mailer;
    std::unique_ptr<Gallery> gallery;
};

}  // namespace platform
