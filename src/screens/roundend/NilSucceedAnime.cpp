/*
 * Turns the badge's ring from creation on and otherwise acts when its exposed handlers are called.
 * They move the badge, set off the nil particles and, at the end, start the round-complete effect,
 * open the round-end module and destroy the node. SetPosId has to come before the move to the
 * table; without it the badge goes to the middle.
 */
#include "screens/roundend/NilSucceedAnime.h"

#include "core/scoring/FinishGameManger.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "screens/roundend/ParticleManager.h"
#include "screens/roundend/RoundCompleteModule.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(NilSucceedAnime);

void NilSucceedAnime::Load(const Fields& fields) {
    fields.Require("lightCg", lightCg_);
    fields.Require("addText", addText_);
    Expose("ChangeParent", &NilSucceedAnime::ChangeParent);
    Expose("PlayFireWork", &NilSucceedAnime::PlayFireWork);
    Expose("OnAnimeEnd", &NilSucceedAnime::OnAnimeEnd);
}

void NilSucceedAnime::OnCreate() {
    tween::RotateBy(lightCg_, {0, 0, -360}, 10).Ease(Ease::Linear).Loops(tween::kForever);
}

void NilSucceedAnime::ShowBonusOf(int seat) {
    // With a nilBonus of 100 and a stake of 2 the text reads +200.
    addText_->Set(Format("+{0}", FinishGameManger::Rules().nilBonus * NilStake(FinishGameManger::ResultOf(seat))));
}

void NilSucceedAnime::ChangeParent(int index) {
    // Indexed by posId_; at() throws for anything outside 0 to 2.
    constexpr std::array kPlaces{Vec2{0, 180}, Vec2{-220, 180}, Vec2{220, 180}};
    constexpr float kGlideTime = 0.4f;
    if (index == 1) {
        lightCg_->SetAlpha(0);
        tween::MoveAnchored(this, {0, 0}, kGlideTime);
    } else {
        // The new parent comes before the glide, because kPlaces is measured within that panel.
        GetNode().SetParent(BannerStrategy::FindGameModule()->FindWidget("GamePointPanelRoot#"));
        tween::MoveAnchored(this, kPlaces.at(posId_), kGlideTime);
    }
}

void NilSucceedAnime::PlayFireWork() {
    ParticleManager::Instance()->PlayNilParticle();
    SoundManager::PlaySound(SoundType::NilSucceed_2);
}

void NilSucceedAnime::OnAnimeEnd() {
    ParticleManager::Instance()->PlayRoundCompleteEffect();
    RoundCompleteModule::Open();
    GetNode().Destroy();
}

}  // namespace spades
