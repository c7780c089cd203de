/*
 * Runs the rating dialog. An intro plays with input off, then the player picks stars, writes
 * feedback or cancels. Fewer than all stars offers the feedback mail; all of them starts the
 * store's review, with the store page as the fallback. The buttons, the review and the time limit
 * all end in CloseDialog, where isClosing_ lets only the first one close. OnEnable resets this
 * state for each showing, and OnDisable stops the timer, tweens and animation.
 */
#include "services/rating/RateDialog.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/effects/EmotionAnime.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"
#include "services/Reply.h"
#include "services/analytics/FireBaseLogManger.h"
#include "services/rating/FeedbackMail.h"
#include "services/rating/RateButton.h"
#include "services/rating/RateStrategy.h"

namespace spades {

REGISTER_COMPONENT(RateDialog);

namespace {

constexpr float kReviewTimeLimit = 2;
constexpr float kHideTime = 0.4f;

void OpenStorePage() {
    const platform::Platform& platform = platform::Platform::Get();
    const std::string store = platform.deployment.StoreUrl();
    // The application id is appended only to an address that is not empty.
    platform.browser->Open(store.empty() ? store : store + platform.deployment.Get("applicationId"));
}

}  // namespace

void RateDialog::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("cancelBtn", cancelBtn_);
    fields.Require("feedBackBtn", feedBackBtn_);
    fields.Require("starBtns", starBtns_);
    fields.Require("divideImage", divideImage_);
    fields.Require("starImags", starImags_);
    fields.Require("emotionAnime", emotionAnime_);
    fields.Require("starsCanvasGroup", starsCanvasGroup_);
    fields.Require("cancelText", cancelText_);
}

void RateDialog::OnCreate() {
    UIModuleBase::OnCreate();
    cancelBtn_->onClick.Subscribe(this, [this] { OnCancelBtnClick(); });
    feedBackBtn_->onClick.Subscribe(this, [this] { OnFeedBackBtnClick(); });
    // The index is captured by value, so each button keeps its own; capturing it by reference
    // would leave a dangling reference after the loop.
    for (int i = 0; i < kStars; ++i) starBtns_[i]->onClick.Subscribe(this, [this, i] { OnStarClick(i); });
}

void RateDialog::OnEnable() {
    isClosing_ = false;
    starCount_ = 0;
    OfferFeedback(false);
    // Input stays off until PlayIntro ends, because the intro shows and hides the same star images
    // that a click sets.
    SetInput(false);
    for (const Handle<Image>& star : starImags_) star->GetNode().SetActive(false);
    StartRoutine(PlayIntro());
    emotionAnime_->PlayEmotionAnime();
}

void RateDialog::OnDisable() {
    timeLimit_.Stop();
    tween::KillTagged(this);
    emotionAnime_->StopEmotionAnime();
}

// Paced by real-time waits, not by the tweens' ends: 0.3 + 0.75 + 0.6 + 0.2 makes 1.85 seconds
// until input opens. A change to a tween's length needs a matching change to the wait after it.
Routine RateDialog::PlayIntro() {
    co_await WaitReal(0.3f);
    TweenSequence appear = tween::Sequence(this);
    for (const Handle<Image>& star : starImags_) {
        star->GetNode().SetActive(true);
        star->GetNode().SetScale(0);
        star->SetAlpha(1);
        // Steps in one sequence run in turn, 0.15 seconds per star, so the wait of 0.75 seconds
        // covers five stars.
        appear.Wait(0.05f).Then(tween::Scale(star, 1.3f, 0.05f)).Then(tween::Scale(star, 1, 0.05f));
    }
    appear.RealTime();

    co_await WaitReal(0.75f);
    for (const Handle<Image>& star : starImags_) {
        // One sequence per star makes them pulse together, for 0.15 + 0.3 + 0.15 = 0.6 seconds.
        tween::Sequence(this)
            .Then(tween::Scale(star, 0.9f, 0.15f))
            .Then(tween::Scale(star, 1.1f, 0.3f))
            .Then(tween::Scale(star, 1, 0.15f))
            .RealTime();
    }

    co_await WaitReal(0.6f);
    for (const Handle<Image>& star : starImags_) tween::Sequence(this).Then(tween::Fade(star, 0, 0.2f));

    co_await WaitReal(0.2f);
    // The fade runs on game time and may lag behind.
    tween::KillTagged(this);
    // Puts back what a fade cut short may have left, and hides the stars so that the player starts
    // with none lit.
    for (const Handle<Image>& star : starImags_) {
        star->SetAlpha(1);
        star->GetNode().SetScale(1);
        star->GetNode().SetActive(false);
    }
    SetInput(true);
}

void RateDialog::SetInput(bool enabled) {
    cancelBtn_->SetInteractable(enabled);
    feedBackBtn_->SetInteractable(enabled);
    starsCanvasGroup_->SetInteractable(enabled);
}

void RateDialog::OfferFeedback(bool offer) {
    cancelText_->Set(Tr(offer ? "Cancel" : "Not now"));
    divideImage_->SetActive(offer);
    feedBackBtn_->GetNode().SetActive(offer);
}

void RateDialog::OnStarClick(int index) {
    starCount_ = index + 1;
    // Index 2 gives a count of 3 and lights images 0 to 2. A lower pick later puts the rest out
    // again.
    for (int i = 0; i < kStars; ++i) starImags_[i]->GetNode().SetActive(i < starCount_);
    // Input stays on here, so the player can still change the number of stars.
    if (starCount_ < kStars) return OfferFeedback(true);

    FireBaseLogManger::Instance()->LogPopoverRate(kRateFiveStars);
    // Set before the review starts, so the player counts as having rated whatever the store
    // answers.
    RateStrategy::SetHasRated();
    StartRoutine(Review());
    // Keeps another click from starting a second review while this one runs.
    starsCanvasGroup_->SetInteractable(false);
    // Closes the dialog even if the store has not answered. If Review gets there first, isClosing_
    // turns this call into a no-op.
    timeLimit_ = DelayManager::DelayCallBack(kReviewTimeLimit, [this] { CloseDialog(); }, {this});
}

// A failed request, a missing reviewInfo and a failed launch all leave reviewed false and lead to
// the store page.
Routine RateDialog::Review() {
    platform::StoreReview& store = *platform::Services::Get().storeReview;
    const Reply<platform::StoreReview::Answer> request, launch;
    bool reviewed = false;

    store.RequestReviewFlow(request);
    co_await request.Arrival();
    if (!request->error.empty()) {
        Log("requestFlowOperation: {0}!!!!!!!!!!!", request->error);
    } else if (const auto& info = request->reviewInfo) {
        store.LaunchReviewFlow(*info, launch);
        co_await launch.Arrival();
        reviewed = launch->error.empty();
        if (!reviewed) LogError("launchFlowOperation: {0}!!!!!!!!!", launch->error);
    }

    if (reviewed) {
        Log("open review over !");
    } else {
        OpenStorePage();
    }
    CloseDialog();
}

void RateDialog::OnCancelBtnClick() {
    // With no star picked the button still reads "Not now", so the report matches the label the
    // player saw.
    FireBaseLogManger::Instance()->LogPopoverRate(starCount_ == 0 ? kRateNotNow : kRateCancel);
    CloseDialog();
}

void RateDialog::OnFeedBackBtnClick() {
    // The callback captures nothing of the dialog, which starts closing below while the mail
    // routine is still waiting for the end of the frame.
    StartRoutine(SendFeedbackMail([](bool handedOver) {
        if (handedOver) RateStrategy::SetHasRated();
    }));
    FireBaseLogManger::Instance()->LogPopoverRate(kRateFeedback);
    CloseDialog();
}

void RateDialog::CloseDialog() {
    // Only tests the flag. CloseThisView sets it, and would return without closing if it were
    // already set here.
    if (isClosing_) return;
    SetInput(false);
    SoundManager::PlaySound(SoundType::OpenView);
    CloseThisView();
}

void RateDialog::CloseThisView() {
    // Sets the flag and tests its old value in one step, so a direct call and one through
    // CloseDialog cannot both start the closing.
    if (std::exchange(isClosing_, true)) return;
    // The node is switched off after kHideTime and not at once, which leaves time for the closing
    // animation.
    DelayManager::DelayCallBack(kHideTime, [this] { GetNode().SetActive(false); }, {this});
    CloseModuleViewAnime();
}

}  // namespace spades
