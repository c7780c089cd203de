#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace spades {

// A flash, a burst and a shower of confetti, timed by a clip of its template. Its parent is what gets placed.
// Fields: burstPs, confettiPs, lightObj. Handlers: Play, PlayBurst, PlayConfetti.
class ConfettiItem : public Component {
public:
    // Somewhere in the upper part of the screen.
    void InitItem();
    void Play() { lightObj_->SetActive(true); }
    void PlayBurst();
    void PlayConfetti();
    void Stop();

protected:
    void Load(const Fields& fields) override;

private:
    Handle<ParticleSystem> burstPs_;
    Handle<ParticleSystem> confettiPs_;
    Handle<Node> lightObj_;
};

}  // namespace spades
