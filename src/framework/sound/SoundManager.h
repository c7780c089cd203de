#pragma once

#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"
#include "framework/sound/SoundType.h"

namespace spades {

// Plays the effects as overlapping one-shots on one source. Muting is the listener's volume, not a matter of this
// class. The first manager made serves the whole run; until there is one, nothing sounds. Fields: audioSource;
// soundList (the clips, in the order of SoundType).
class SoundManager : public Component {
public:
    // At pitch 1.
    static void PlaySound(SoundType type);
    // The forms with a flag take their pitch from the time scale, whatever the flag says.
    static void PlaySound(SoundType type, bool followTimeScale);
    // Stops what is playing first, and keeps the pitch.
    static void PlaySoundWithoutDuplicate(SoundType type);
    static void PlaySoundWithoutDuplicate(SoundType type, bool followTimeScale);
    static void SoundClose();
    static void SetSpeed();

private:
    void Load(const Fields& fields) override;
    void OnCreate() override;

    static void SetPitch(float pitch);
    static void PlayOneShot(SoundType type);

    std::array<AudioClip, kSoundCount> soundList_;
    Handle<AudioSource> audioSource_;
};

}  // namespace spades
