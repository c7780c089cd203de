/*
 * Starts and stops the shared celebration effects. Those held as particle systems are cleared and
 * replayed, while those held as nodes are switched active or inactive.
 */
#include "screens/roundend/ParticleManager.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace spades {

REGISTER_COMPONENT(ParticleManager);

void Replay(ParticleSystem& particles) {
    // Clearing first removes particles left from an earlier run, so a repeat does not mix with
    // them.
    particles.Clear();
    particles.Play();
}

void ParticleManager::Load(const Fields& fields) {
    fields.Require("endGamePS3", endGamePS3_);
    fields.Require("flashStar", flashStar_);
    fields.Require("endGameParticles", endGameParticles_);
    fields.Require("nilParticle", nilParticle_);
    fields.Require("gameEndParticle", gameEndParticle_);
}

void ParticleManager::PlayGameEndParticle() {
    Replay(*gameEndParticle_);
}

void ParticleManager::CloseGameEndParticle() {
    gameEndParticle_->Clear();
}

void ParticleManager::PlayNilParticle() {
    Replay(*nilParticle_);
}

void ParticleManager::PlayRoundCompleteEffect() {
    flashStar_->SetActive(true);
}

void ParticleManager::CloseRoundCompleteEffect() {
    flashStar_->SetActive(false);
}

void ParticleManager::PlayEndGameEffect(bool win) {
    if (!win) endGamePS3_->SetActive(true);
}

void ParticleManager::CloseEndGameEffect(bool win) {
    // The two outcomes use different effects: a win clears the particle list, a loss switches off
    // endGamePS3_.
    if (win) {
        for (const Handle<ParticleSystem>& particles : endGameParticles_) particles->Clear();
    } else {
        endGamePS3_->SetActive(false);
    }
}

// Covers both outcomes of a game, so the caller need not know who won. flashStar_, nilParticle_
// and gameEndParticle_ are left as they are.
void ParticleManager::CloseAllEffect() {
    CloseEndGameEffect(true);
    CloseEndGameEffect(false);
}

}  // namespace spades
