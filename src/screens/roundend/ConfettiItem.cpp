/*
 * Places one confetti effect at random and offers its light and two particle systems as separate
 * steps, which can be started one by one and are ended together by Stop.
 */
#include "screens/roundend/ConfettiItem.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "framework/device/CanvasSize.h"

namespace spades {

REGISTER_COMPONENT(ConfettiItem);

void ConfettiItem::Load(const Fields& fields) {
    fields.Require("burstPs", burstPs_);
    fields.Require("confettiPs", confettiPs_);
    fields.Require("lightObj", lightObj_);
    Expose("Play", &ConfettiItem::Play);
    Expose("PlayBurst", &ConfettiItem::PlayBurst);
    Expose("PlayConfetti", &ConfettiItem::PlayConfetti);
}

void ConfettiItem::InitItem() {
    constexpr float kMargin = 150;
    // Distances are from the centre: a canvas of 1080 by 1920 gives -390 to 390 across and 200 to
    // 810 up.
    const float reach = CanvasSize::Width() / 2 - kMargin;
    Parent()->SetAnchoredPosition(
        {Random().Range(-reach, reach), Random().Range(200.f, CanvasSize::Height() / 2 - kMargin)});
}

void ConfettiItem::PlayBurst() {
    burstPs_->Play();
}

void ConfettiItem::PlayConfetti() {
    confettiPs_->Play();
}

void ConfettiItem::Stop() {
    for (const Handle<ParticleSystem>& particles : {burstPs_, confettiPs_}) particles->Clear();
    lightObj_->SetActive(false);
}

}  // namespace spades
