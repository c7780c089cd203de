#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace spades {

// A pleading face: its eyes quiver, its brows bob and its hands tremble.
// Fields: eyeLeft, eyeRight, handLeft, handRight, browLeft, browRight (the brows rest at y = 37.4).
class EmotionAnime : public Component {
public:
    void PlayEmotionAnime();
    void StopEmotionAnime();

private:
    void Load(const Fields& fields) override;

    Handle<Node> eyeLeft_, eyeRight_;
    Handle<Node> handLeft_, handRight_;
    Handle<Node> browLeft_, browRight_;
    Tween emotionSeq_;
    Tween browSeq_;
};

}  // namespace spades
