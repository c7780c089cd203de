/*
 * Plays the life of one tip. An Init method picks the sound and the content, then TipsAnime moves
 * and fades the node, waits, and destroys it. The destruction clears the table's isAttentSuit,
 * which lets TipsManager create the next ordinary tip.
 */
#include "screens/tutorial/TipsTextObj.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(TipsTextObj);

void TipsTextObj::Load(const Fields& fields) {
    fields.Require("myCanvasGroup", myCanvasGroup_);
    // Read, not Require, because a template has either the text or the spade picture.
    fields.Read("tipText", tipText_);
    fields.Read("tipLightImage", tipLightImage_);
    fields.Read("spadesImage", spadesImage_);
}

void TipsTextObj::OnDestroy() {
    // The table may be gone before the tip is.
    if (const Handle<GameModule> table = BannerStrategy::FindGameModule()) table->isAttentSuit = false;
}

std::string TipsTextObj::TextOf(std::string_view tipsKey, std::string_view extraInfo) {
    return extraInfo.empty() ? Tr(tipsKey) : Tr(tipsKey, extraInfo);
}

void TipsTextObj::InitTips(float showTime, std::string_view tipsKey, std::string_view extraInfo) {
    ShowText(showTime, TextOf(tipsKey, extraInfo));
}

// Only the alternative set's template has a glow.
void TipsTextObj::InitCardSuitTips(float showTime, std::string cardSuitStr, bool showLight) {
    if (tipLightImage_) tipLightImage_->SetEnabled(showLight);
    ShowText(showTime, std::move(cardSuitStr));
}

void TipsTextObj::ShowText(float showTime, std::string text) {
    SoundManager::PlaySound(SoundType::Tips);
    tipText_->Set(std::move(text));
    TipsAnime(showTime, false);
}

void TipsTextObj::InitSpadesBrokenTips(float showTime) {
    SoundManager::PlaySound(SoundType::SpadesBroken);
    tween::Scale(spadesImage_, 20.f, 1);
    // Delayed by 0.3 s and 1 s long, the fade ends at 1.3 s, together with the move in TipsAnime.
    tween::Fade(spadesImage_, 0, 1).Delay(0.3f);
    TipsAnime(showTime, true);
}

void TipsTextObj::TipsAnime(float showTime, bool isSpade) {
    // The fade-in runs beside the move, so the wait starts after 1.3 s. With showTime 2 the node
    // is destroyed after 1.3 + 2 + 0.5 = 3.8 s.
    tween::Sequence(this)
        .Then(tween::MoveLocalY(this, isSpade ? 150 : -50, 1.3f))
        .With(tween::Fade(myCanvasGroup_, 1, 1))
        .Wait(showTime)
        .Then(tween::Fade(myCanvasGroup_, 0, 0.5f))
        .RealTime()
        .OnEnd([this] { GetNode().Destroy(); });
}

}  // namespace spades
