#pragma once

#include <vector>

#include "framework/SingletonMono.h"

namespace engine {
class ParticleSystem;
}

namespace spades {

// Clears the system and plays it from its start.
void Replay(ParticleSystem& particles);

// Owns the celebration particles that lie above the table and its screens.
// Fields: endGamePS3 (a lost game's rain), flashStar, endGameParticles, nilParticle, gameEndParticle.
class ParticleManager : public SingletonMono<ParticleManager> {
public:
    void PlayGameEndParticle();
    void CloseGameEndParticle();
    void PlayNilParticle();
    void PlayRoundCompleteEffect();
    void CloseRoundCompleteEffect();
    // A win has no effect here: its screens bring their own.
    void PlayEndGameEffect(bool win);
    void CloseEndGameEffect(bool win);
    void CloseAllEffect();

protected:
    void Load(const Fields& fields) override;

private:
    Handle<Node> endGamePS3_;
    Handle<Node> flashStar_;
    std::vector<Handle<ParticleSystem>> endGameParticles_;
    Handle<ParticleSystem> nilParticle_;
    Handle<ParticleSystem> gameEndParticle_;
};

}  // namespace spades
