/*
 * Holds the listener's volume, clamped to 0 to 1, and the event for one-shots. The stored volume
 * outlives a missing device: AudioOutput reads it again on opening.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/AudioOutput.h"
#include "engine/core/PerRun.h"

namespace engine {
namespace {

struct Listener {
    float volume = 1;
    Event<const AudioClip&, float> played;
};

}  // namespace

float Audio::Volume() {
    return PerRun<Listener>().volume;
}

void Audio::SetVolume(float volume) {
    PerRun<Listener>().volume = std::clamp(volume, 0.f, 1.f);
    AudioOutput::SetVolume(Volume());
}

Event<const AudioClip&, float>& Audio::Played() {
    return PerRun<Listener>().played;
}

}  // namespace engine
