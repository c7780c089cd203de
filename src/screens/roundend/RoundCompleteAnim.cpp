/*
 * Drops a banner into place with a squash and a bounce, holds it, fades it out and then creates
 * the next effect before destroying its own node. The whole run is one sequence built in OnCreate,
 * and OnUpdate completes it early on a tap.
 */
#include "screens/roundend/RoundCompleteAnim.h"

#include "core/scoring/FinishGameManger.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

REGISTER_COMPONENT(RoundCompleteAnim);

void RoundCompleteAnim::Load(const Fields& fields) {
    fields.Require("finisheImage", finisheImage_);
}

void RoundCompleteAnim::OnCreate() {
    UIModuleBase::SetLanguagePicture(*finisheImage_, "FINISHED");
    SoundManager::PlaySound(SoundType::GameComplete, true);
    // Lasts 0.3 + 0.15 + 0.15 + 2.4 + 0.33 = 3.33 seconds if left alone. The handover sits in the
    // completion callback because the tap's Complete has to lead there as well.
    animeSeq_ = tween::Sequence(this)
                    .Then(tween::Scale(this, {0.9f, 1.1f, 1}, 0.3f))
                    .With(tween::MoveAnchoredY(this, 0, 0.3f).Ease(Ease::InCubic))
                    .Then(tween::Scale(this, {1.05f, 0.95f, 1}, 0.15f))
                    .With(tween::MoveAnchoredY(this, 150, 0.15f))
                    .Then(tween::Scale(this, 1.f, 0.15f))
                    .With(tween::MoveAnchoredY(this, 100, 0.15f))
                    .Wait(2.4f)
                    .Then(tween::Fade(finisheImage_, 0, 0.33f))
                    .OnComplete([this] {
                        FinishGameManger::CreateFinishObj("ExpLight10");
                        GetNode().Destroy();
                    });
}

void RoundCompleteAnim::OnUpdate() {
    if (Input::PointerPressed()) animeSeq_.Complete();
}

}  // namespace spades
