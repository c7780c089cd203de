/*
 * Flies one rocket from below the canvas to a random target and sets off its burst there. InitItem
 * has to run before each ShowFireworkAnime, because it picks both ends of the flight and restores
 * the scale that Revert set to zero. On arrival the rocket is hidden, its trails stop and the
 * burst plays from its start.
 */
#include "screens/roundend/FireworkItem.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/device/CanvasSize.h"
#include "framework/effects/ColorManager.h"
#include "framework/effects/LerpPointPath.h"
#include "screens/roundend/ParticleManager.h"

namespace spades {

REGISTER_COMPONENT(FireworkItem);

void FireworkItem::Load(const Fields& fields) {
    fields.Require("myRect", myRect_);
    fields.Require("targetRect", targetRect_);
    fields.Require("headImage", headImage_);
    fields.Require("fireworkPs", fireworkPs_);
    fields.Require("trailPs1", trailPs1_);
    fields.Require("trailPs2", trailPs2_);
}

void FireworkItem::InitItem() {
    constexpr float kGlowAlpha = 0.3764706f;
    for (const Handle<ParticleSystem>& particles : {fireworkPs_, trailPs1_, trailPs2_}) particles->Clear();
    myRect_->SetScale(1.f);
    headImage_->GetNode().SetScale(1.f);

    const Color color = ColorManager::GetAColor(-1);
    headImage_->SetColor(color.WithAlpha(kGlowAlpha));
    trailPs1_->SetStartColor(color.WithAlpha(kGlowAlpha));
    trailPs2_->SetStartColor(color);

    const Vec2 half{CanvasSize::Width() / 2, CanvasSize::Height() / 2};
    // On a canvas 1920 high, half.y is 960, so the rocket starts between -1460 and -1060, and its
    // target below lies between -150 and 660.
    myRect_->SetAnchoredPosition(
        {Random().Range(-half.x - 200, half.x + 200), Random().Range(-half.y - 500, -half.y - 100)});
    targetRect_->SetAnchoredPosition(
        {Random().Range(150 - half.x, half.x - 150), Random().Range(-150.f, half.y - 300)});
}

void FireworkItem::ShowFireworkAnime() {
    trailPs1_->Play();
    trailPs2_->Play();
    const float time = Random().Range(1.5f, 2.5f);
    tween::PunchScale(headImage_, Vec3(1), time, Random().Range(3, 5), 0.2f);
    // Both world positions are read once at this call, so moving either node afterwards does not
    // bend the flight.
    tween::Path(myRect_, LerpPointPath::CalMovePath(myRect_->WorldPosition(), targetRect_->WorldPosition()), time,
                tween::PathType::CatmullRom)
        .OnComplete([this] {
            Revert();
            trailPs1_->Stop();
            trailPs2_->Stop();
            Replay(*fireworkPs_);
        });
}

}  // namespace spades
