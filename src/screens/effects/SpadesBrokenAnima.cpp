/*
 * Runs the banner from its creation to its destruction. Creation places it, shows its views and
 * starts a 2.4 second timer that destroys the node. ChangeImage, exposed by name, swaps in the two
 * halves and later has the SpadeAnime views hidden, and a tap in the player's turn hides them
 * sooner. Hiding does not destroy the node: that is left to OnFadeFinish.
 */
#include "screens/effects/SpadesBrokenAnima.h"

#include "core/flow/GameFSM.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIView.h"
#include "framework/device/CanvasSize.h"
#include "framework/sound/SoundManager.h"

namespace spades {

REGISTER_COMPONENT(SpadesBrokenAnima);

void SpadesBrokenAnima::Load(const Fields& fields) {
    fields.Require("viewList", viewList_);
    fields.Require("brokenImage", brokenImage_);
    fields.Require("leftImage", leftImage_);
    fields.Require("rightImage", rightImage_);
    fields.Require("brokenSprites", brokenSprites_);
    Expose("ChangeImage", &SpadesBrokenAnima::ChangeImage);
    Expose("OnFadeFinish", &SpadesBrokenAnima::OnFadeFinish);
}

void SpadesBrokenAnima::OnCreate() {
    // On a canvas 1920 high this gives (1920 - 1206) * 0.5 + 724 = 1081.
    GetNode().SetAnchoredPosition({0, (CanvasSize::Height() - 1206) * 0.5f + 724});
    for (const auto& view : viewList_) {
        view->SetNotVisible();
        view->Show();
    }
    SoundManager::PlaySound(SoundType::SpadesBroken);
    tween::Sequence(this).Wait(2.4f).OnComplete([this] { OnFadeFinish(); });
}

void SpadesBrokenAnima::OnUpdate() {
    if (!Input::PointerReleased() || !GameFSM::Instance()->isPlayerTurn) return;
    delayFun_.Stop();
    FadeAnime();
}

void SpadesBrokenAnima::ChangeImage() {
    const auto crack = [this] {
        tween::Fade(brokenImage_, 1, 0.2f).Ease(Ease::InCubic);
        leftImage_->SetSprite(brokenSprites_[0]);
        rightImage_->SetSprite(brokenSprites_[1]);
        // Counted from the crack, so the views go 0.8 seconds after ChangeImage was called. The
        // handle is kept for OnUpdate, which stops the wait on a tap.
        delayFun_ = DelayManager::DelayCallBack(0.6f, [this] { FadeAnime(); }, {this});
    };
    DelayManager::DelayCallBack(0.2f, crack, {this});
}

void SpadesBrokenAnima::FadeAnime() {
    UIView::HideAll("WidgetAnime", "SpadeAnime");
}

void SpadesBrokenAnima::OnFadeFinish() {
    GetNode().Destroy();
}

}  // namespace spades
