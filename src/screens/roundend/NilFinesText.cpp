/*
 * Shows a fine on the nil flag of a given seat: after a wait it fades to full, then dims to 0.4,
 * runs the caller's action and destroys itself.
 */
#include "screens/roundend/NilFinesText.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(NilFinesText);

void NilFinesText::Load(const Fields& fields) {
    fields.Read("targetPos", targetPos_);
    fields.Require("myCanvasGroup", myCanvasGroup_);
    fields.Require("nilText", nilText_);
}

void NilFinesText::InitAndShowAnime(int point, int seat, std::function<void()> action) {
    // The parent is set first, since the anchored position below is relative to it.
    GetNode().SetParent(BannerStrategy::FindGameModule()->FindWidget("CallNilFlag{0}#", seat));
    GetNode().SetAnchoredPosition(targetPos_);
    nilText_->Set(point);
    tween::Sequence(this)
        .Wait(1.5f)
        .Then(tween::Fade(myCanvasGroup_, 1, 1))
        .Then(tween::Fade(myCanvasGroup_, 0.4f, 0.4f))
        .OnEnd([this, action = std::move(action)] {
            // The action is optional, and calling an empty std::function would throw.
            if (action) action();
            GetNode().Destroy();
        });
}

}  // namespace spades
