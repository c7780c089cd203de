#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace spades {

// A rocket that rises from below the screen and bursts.
// Fields: myRect (the rocket), targetRect (where it bursts), headImage, fireworkPs, trailPs1, trailPs2.
class FireworkItem : public Component {
public:
    // Hides the rocket.
    void Revert() { myRect_->SetScale(0.f); }
    // Chooses its colour, start and target.
    void InitItem();
    void ShowFireworkAnime();

protected:
    void Load(const Fields& fields) override;

private:
    Handle<Node> myRect_;
    Handle<Node> targetRect_;
    Handle<Image> headImage_;
    Handle<ParticleSystem> fireworkPs_;
    Handle<ParticleSystem> trailPs1_;
    Handle<ParticleSystem> trailPs2_;
};

}  // namespace spades
