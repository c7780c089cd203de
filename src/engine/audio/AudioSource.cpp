/*
 * Plays one-shots at this source's pitch and volume and notes when each should end. Those end
 * times come from the real-time clock rather than the device; they decide IsPlaying and which
 * shots are forgotten.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

namespace {
// At a pitch of 0 a clip would never end.
constexpr float kLowestPitch = 0.01f;
}  // namespace

void AudioSource::Load(const Fields& fields) {
    // Goes through SetPitch so that the lower limit applies to templates too.
    SetPitch(fields.Value("pitch", pitch_));
    fields.Read("volume", volume_);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (!clip) return;
    const double now = Time::RealSinceStart();
    std::erase_if(shots_, [&](const Shot& shot) { return shot.endTime <= now; });
    // A 2-second clip at pitch 2 ends 1 second from now.
    shots_.push_back({AudioOutput::Play(clip, pitch_, volume_), now + clip.Seconds() / pitch_});
    Audio::Played()(clip, pitch_);
}

void AudioSource::Stop() {
    for (const Shot& shot : shots_) AudioOutput::Stop(shot.voice);
    shots_.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(shots_, [](const Shot& shot) { return shot.endTime > Time::RealSinceStart(); });
}

void AudioSource::SetPitch(float pitch) {
    pitch = std::max(pitch, kLowestPitch);
    if (pitch == pitch_) return;
    const double now = Time::RealSinceStart();
    for (Shot& shot : shots_) {
        // Only the remaining time is rescaled: 3 seconds left at pitch 1 become 2 at pitch 1.5.
        // This needs the old pitch, so pitch_ is assigned after the loop.
        shot.endTime = now + (shot.endTime - now) * pitch_ / pitch;
        AudioOutput::SetPitch(shot.voice, pitch);
    }
    pitch_ = pitch;
}

}  // namespace engine
