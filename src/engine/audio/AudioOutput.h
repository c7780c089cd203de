#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// The sound device. Until the host opens it, and when there is none, everything here does nothing.
class AudioOutput {
public:
    // Names one playing of a clip; it may be used after that has ended.
    using Voice = std::uint64_t;

    // For the rest of the run.
    static void Open();
    // Lets the device rest when nothing has sounded for a while. Call it once a frame.
    static void Update();

    static Voice Play(const AudioClip& clip, float pitch, float volume);
    static void SetPitch(Voice voice, float pitch);
    static void Stop(Voice voice);
    static void SetVolume(float volume);
};

}  // namespace engine
