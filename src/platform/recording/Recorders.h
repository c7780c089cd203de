#pragma once

#include "platform/Browser.h"
#include "platform/Haptics.h"
#include "platform/Journal.h"
#include "platform/Mailer.h"
#include "platform/Vibrator.h"

namespace platform {

// Kind "vibration", named by its steps as "30@100" or "0@0 500@128" (milliseconds@amplitude), or "cancel".
class RecordingVibrator final : public Vibrator {
public:
    explicit RecordingVibrator(Journal& journal) : journal_(journal) {}
    void Play(std::vector<Step> steps, int repeatFrom) override;
    void Cancel() override;

private:
    Journal& journal_;
};

// Kind "vibration", named "haptic 1522".
class RecordingHaptics final : public Haptics {
public:
    explicit RecordingHaptics(Journal& journal) : journal_(journal) {}
    void Init() override {}
    void Vibrate(int effect, float intensity) override;

private:
    Journal& journal_;
};

// Kind "open", named by the address.
class RecordingBrowser final : public Browser {
public:
    explicit RecordingBrowser(Journal& journal) : journal_(journal) {}

private:
    bool Launch(const std::string& url) override;
    Journal& journal_;
};

// Kind "mail", named by the subject, with the details "to", "body" and "attachment".
class RecordingMailer final : public Mailer {
public:
    explicit RecordingMailer(Journal& journal) : journal_(journal) {}

private:
    bool Launch(const Mail& mail) override;
    Journal& journal_;
};

}  // namespace platform
