#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays clips that may overlap. Attributes: pitch, volume.
class AudioSource : public Component {
public:
    void PlayOneShot(const AudioClip& clip);
    // Ends all of this source's one-shots.
    void Stop();
    // Judged on the engine's real-time clock, so the answer is the same with and without a sound device.
    bool IsPlaying() const;

    float Pitch() const { return pitch_; }
    // Also changes the one-shots that are playing.
    void SetPitch(float pitch);

protected:
    void Load(const Fields& fields) override;
    void OnDisable() override { Stop(); }

private:
    struct Shot {
        AudioOutput::Voice voice;
        double endTime;
    };

    std::vector<Shot> shots_;
    float pitch_ = 1;
    float volume_ = 1;
};

}  // namespace engine
