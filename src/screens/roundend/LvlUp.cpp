/*
 * Pops a level-up banner in, holds it and fades it out. OnCreate starts the pop, whose completion
 * calls FadeOut; the end of that sequence clears lvlupNeedPlay, sets endTurn and destroys the
 * node.
 */
#include "screens/roundend/LvlUp.h"

#include "core/flow/GameFSM.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIModuleBase.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"

namespace spades {

REGISTER_COMPONENT(LvlUp);

void LvlUp::Load(const Fields& fields) {
    fields.Require("bg", bg_);
    fields.Require("lvlText", lvlText_);
    fields.Require("levelUpImage", levelUpImage_);
}

void LvlUp::OnCreate() {
    SoundManager::PlaySound(SoundType::LevelUp, true);
    UIModuleBase::SetLanguagePicture(*levelUpImage_, "LEVEL UP");
    const int level = PlayerRank::Get().lelvel;
    // The stored level is taken as the new one, so a level of 7 reads "lV6 → lV7".
    lvlText_->Set(Format("lV{0} → lV{1}", level - 1, level));
    tween::Rotate(bg_, {0, 0, 120}, 3).Ease(Ease::Linear);
    GetNode().SetScale(0.f);
    tween::Sequence(this).Then(tween::Scale(this, 1.15f, 0.25f)).Then(tween::Scale(this, 1.f, 0.1f)).OnComplete([this] {
        FadeOut();
    });
}

void LvlUp::FadeOut() {
    constexpr float kFadeTime = 0.3f;
    // The clean-up hangs on OnEnd rather than OnComplete, because a press cuts this sequence short
    // with Kill and the turn must still end.
    anima_ = tween::Sequence(this)
                 .Wait(1.5f)
                 .Then(tween::Fade(lvlText_, 0, kFadeTime))
                 .With(tween::Fade(levelUpImage_, 0, kFadeTime))
                 .With(tween::Fade(bg_, 0, kFadeTime))
                 .OnEnd([this] {
                     RankManager::GetInstance().lvlupNeedPlay = false;
                     GameFSM::Instance()->endTurn = true;
                     GetNode().Destroy();
                 });
}

void LvlUp::OnUpdate() {
    // anima_ is not set until the 0.35 second pop is over, so an earlier press does not shorten
    // the banner.
    if (Input::PointerPressed()) anima_.Kill();
}

}  // namespace spades
