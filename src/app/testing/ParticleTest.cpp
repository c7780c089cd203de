#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/Prelude.h"

namespace spades {

// For a template that compares two rows of effects on each of three tables.
// Fields: bg, bgs, particles, particles2. Handlers: ChangeBgIndex, PlayLeft, PlayRight.
class ParticleTest : public Component {
    void Load(const Fields& fields) override {
        fields.Require("bg", bg_);
        fields.Require("bgs", bgs_);
        fields.Read("particles", particles_);
        fields.Read("particles2", particles2_);
        Expose("ChangeBgIndex", &ParticleTest::ChangeBgIndex);
        Expose("PlayLeft", &ParticleTest::PlayLeft);
        Expose("PlayRight", &ParticleTest::PlayRight);
    }

    void ChangeBgIndex() {
        bgIndex_ = (bgIndex_ + 1) % bgs_.size();
        bg_->SetSprite(bgs_[bgIndex_]);
    }

    void PlayLeft(int index) { particles_.at(index)->Play(); }
    void PlayRight(int index) { particles2_.at(index)->Play(); }

    Handle<Image> bg_;
    std::array<Sprite, 3> bgs_;
    std::vector<Handle<ParticleSystem>> particles_;
    std::vector<Handle<ParticleSystem>> particles2_;
    std::size_t bgIndex_ = 0;
};

REGISTER_COMPONENT(ParticleTest);

}  // namespace spades
