#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"

namespace engine {

// The listener.
class Audio {
public:
    // 0 is silent, 1 is full.
    static float Volume();
    static void SetVolume(float volume);

    // Raised with the clip and its pitch for every one-shot, whatever the volume.
    static Event<const AudioClip&, float>& Played();
};

}  // namespace engine
