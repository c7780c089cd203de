#include "framework/effects/EmotionAnime.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace spades {

REGISTER_COMPONENT(EmotionAnime);

void EmotionAnime::Load(const Fields& fields) {
    fields.Require("eyeLeft", eyeLeft_);
    fields.Require("eyeRight", eyeRight_);
    fields.Require("handLeft", handLeft_);
    fields.Require("handRight", handRight_);
    fields.Require("browLeft", browLeft_);
    fields.Require("browRight", browRight_);
}

void EmotionAnime::PlayEmotionAnime() {
    StopEmotionAnime();

    TweenSequence eyes = tween::Sequence(this);
    for (const float angle : {4.5f, -4.5f}) {
        eyes.Then(tween::Rotate(eyeLeft_, {0, 0, angle}, 0.1f)).With(tween::Rotate(eyeRight_, {0, 0, -angle}, 0.1f));
    }
    emotionSeq_ = eyes.Loops(tween::kForever);

    TweenSequence brows = tween::Sequence(this);
    for (const float y : {35.4f, 37.4f}) {
        brows.Then(tween::MoveAnchoredY(browLeft_, y, 0.2f))
            .With(tween::MoveAnchoredY(browRight_, y, 0.2f))
            .With(tween::ShakePosition(handLeft_, Vec2(1.5f), 0.15f))
            .With(tween::ShakePosition(handRight_, Vec2(-1.5f), 0.15f));
    }
    browSeq_ = brows.Loops(tween::kForever);
}

void EmotionAnime::StopEmotionAnime() {
    emotionSeq_.Kill();
    browSeq_.Kill();
}

}  // namespace spades
