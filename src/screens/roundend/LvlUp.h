#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace spades {

// The level-up banner on the table, which ends the round when it goes.
// Fields: bg, lvlText, levelUpImage.
class LvlUp : public Component {
protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void FadeOut();

    Handle<Image> bg_;
    Handle<Text> lvlText_;
    Handle<Image> levelUpImage_;
    Tween anima_;
};

}  // namespace spades
