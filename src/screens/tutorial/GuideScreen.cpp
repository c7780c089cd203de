/*
 * Gives the tutorial's screens their shared behaviour: the banner is hidden on opening and returns
 * in CloseThisView, and a finger taps on a ring in an endless loop. A screen that closes through
 * CloseModuleViewAnime alone leaves the banner hidden.
 */
#include "screens/tutorial/GuideScreen.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

void GuideScreen::OpenModuleView() {
    BannerStrategy::ShowBannerOnDialog(false);
    UIModuleBase::OpenModuleView();
}

void GuideScreen::CloseThisView() {
    BannerStrategy::ShowBannerOnDialog(true);
    CloseModuleViewAnime();
}

void GuideScreen::PlayPointerAnime(bool realTime) {
    const Handle<UIWidget> finger = FindWidget("FingerImage#");
    const Handle<UIWidget> ring = FindWidget("RingImage#");
    // Stops the loop of an earlier call, so that two don't drive the same widgets.
    tween::KillTagged(this);
    finger->GetNode().SetWorldPosition(ring->WorldPosition());
    finger->SetScale(1.05f);
    ring->SetScale(0.5f);
    ring->Image().SetAlpha(1);

    TweenSequence tap = tween::Sequence(this);
    tap.Then(tween::Scale(finger, 0.95f, 0.5f)).Then(tween::Scale(finger, 1.05f, 0.5f));
    // Both ring tweens start at 0 and last 1 second, the same as the finger's two halves of 0.5,
    // so the loop restarts them together.
    tap.At(0, tween::Scale(ring, 1.1f, 1)).At(0, tween::Fade(ring->Image(), 0.1f, 1).Ease(Ease::InCubic));
    tap.Loops(tween::kForever);
    if (realTime) tap.RealTime();
}

}  // namespace spades
