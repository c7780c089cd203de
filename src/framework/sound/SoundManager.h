#pragma once

#include "framework/sound/SoundType.h"

namespace spades {

// Plays the effects as overlapping one-shots on one source. Muting is the listener's volume, not a matter of this
// class. Without a <SoundManager> in the scene nothing sounds.
class SoundManager {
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
};

}  // namespace spades
