/*
 * Turns what the game asks of the phone into journal entries, one for each call, so nothing
 * vibrates and no browser or mail program opens.
 */
#include "platform/recording/Recorders.h"

#include "engine/core/Strings.h"

namespace platform {

using engine::Format;

void RecordingVibrator::Play(std::vector<Step> steps, int repeatFrom) {
    std::vector<std::string> words;
    words.reserve(steps.size());
    for (const Step& step : steps) words.push_back(Format("{0}@{1}", step.milliseconds, step.amplitude));
    Journal::Entry entry{"vibration", engine::Join(words, " ")};
    // Left out for a pattern that plays once, so the presence of this detail marks a repeating
    // one.
    if (repeatFrom != kOnce) entry.details["repeatFrom"] = std::to_string(repeatFrom);
    journal_.Report(std::move(entry));
}

void RecordingVibrator::Cancel() {
    journal_.Report({"vibration", "cancel"});
}

void RecordingHaptics::Vibrate(int effect, float /*intensity*/) {
    journal_.Report({"vibration", Format("haptic {0}", effect)});
}

bool RecordingBrowser::Launch(const std::string& url) {
    journal_.Report({"open", url});
    // Always a success, as no program is started that could fail.
    return true;
}

bool RecordingMailer::Launch(const Mail& mail) {
    journal_.Report({"mail",
                     mail.subject,
                     {{"to", engine::Join(mail.to, ",")}, {"body", mail.body}, {"attachment", mail.attachment}}});
    return true;
}

}  // namespace platform
