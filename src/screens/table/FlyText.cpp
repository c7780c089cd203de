/*
 * Flies one step of a score count and moves the two score texts on. The step number flashes and
 * fades within 0.2 s while it travels for the first 0.15 s. On completion the target text takes
 * the new total, and the node is destroyed when the sequence ends.
 */
#include "screens/table/FlyText.h"

#include "core/flow/AnimationManager.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace spades {

REGISTER_COMPONENT(FlyText);

void FlyText::Load(const Fields& fields) {
    fields.Require("stepText", stepText_);
}

TweenSequence FlyText::FlyAnime(Handle<Text> fromText, Handle<Text> toText, int point, int step, bool last,
                                std::function<void()> onComplete) {
    stepText_->Set(AnimationManager::GetNumString(step));

    TweenSequence flight = tween::Sequence();
    flight.Then(tween::Fade(stepText_, 1, 0.05f))
        .Then(tween::Fade(stepText_, 0, 0.15f).Ease(Ease::InCubic))
        .At(0, tween::MoveAnchored(this, {0, 0}, 0.15f))
        .OnComplete([=] {
            toText->Set(point);
            // Earlier steps shift the sizes by one point each, so their sum depends on the number
            // of steps. The last step sets fixed sizes, whatever came before.
            fromText->SetFontSize(last ? kFinalFromSize : fromText->FontSize() - 1);
            toText->SetFontSize(last ? kFinalToSize : toText->FontSize() + 1);
            if (onComplete) onComplete();
        })
        .OnEnd([node = Handle<Node>(GetNode())] {
            if (node) node->Destroy();
        });
    return flight;
}

}  // namespace spades
