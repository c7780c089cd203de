/*
 * Shows newly won card faces and sends them flying to the settings button. Opening blocks input,
 * draws the faces a moment later and then starts a countdown; a tap or the end of the countdown
 * collects them, and a rewarded video can add a second group before that. After the flight the
 * dialog closes or, if the set is full, shows a further panel, from which it can open itself again
 * with the faces left over for the next set. The counts taken before the draw carry that decision
 * through the delayed callbacks.
 */
#include "progression/cosmetics/UnlockCardFaceModule.h"

#include <algorithm>
#include <cmath>

#include "core/rules/GameData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/effects/LerpPointPath.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "screens/table/GameModule.h"
#include "screens/table/Hints.h"
#include "screens/tutorial/TipsManager.h"
#include "services/ads/ADClient.h"
#include "services/ads/ActionManager.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(UnlockCardFaceModule);

namespace {

constexpr int kSlotCount = 4;
constexpr std::string_view kFirstSlots = "UnlockCardFace_{0}#";
constexpr std::string_view kSecondSlots = "UnlockCardFace_2_{0}#";

constexpr Vec2 kOneCardFaceTargetPosition{0, 90};
constexpr Vec2 kOneCardFaceTargetPosition2{-260, 90};
constexpr Vec2 kTwoCardFaceTargetPosition{260, 90};
// The collect button takes the mirrored place, x = -243, while the doubling button stands here,
// and x = 0 when it is alone.
constexpr Vec2 kRightButtonPosition{243, 450};

constexpr float kAutoCollectTime = 3;
// The goals dialog hands over its tasks meanwhile.
constexpr float kDrawDelay = 0.04f;
constexpr float kEnterTime = 0.5f;
constexpr float kLeaveTime = 0.4f;

CollectCardFaceManager& Collection() {
    return *CollectCardFaceManager::Instance();
}

void LiftSettingsButton(bool lifted) {
    BannerStrategy::FindGameModule()->ShowSettingBtnAnime(lifted);
}

void FadeIn(const UIWidget& widget) {
    widget.SetActive(true);
    widget.MyCanvasGroup().SetAlpha(0);
    tween::Fade(widget.MyCanvasGroup(), 1, kEnterTime);
}

}  // namespace

void UnlockCardFaceModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    Expose("OnEmptyBtnClick", &UnlockCardFaceModule::OnEmptyBtnClick);
}

void UnlockCardFaceModule::OnCreate() {
    UIModuleBase::OnCreate();
    collectGroup1_ = FindWidget("CollectGroup1#")->GetNode();
    collectGroup2_ = FindWidget("CollectGroup2#")->GetNode();
    fadeGroupWidget_ = FindWidget("FadeGroup#");
    doubleBtnWidget_ = FindWidget("DoubleBtn#");
    collectAllPanel_ = FindWidget("CollectAllPanel#");
    FindWidget("CollectBtn#")->Button().onClick.Subscribe(this, [this] { OnCollectBtnClick(); });
    doubleBtnWidget_->Button().onClick.Subscribe(this, [this] { OnDoubleBtnClick(); });
    ADClient::OnReward(this, RewardType::UnlockCardFace, [this] { RewardCardFaceCount(); });
    ActionManager::Get().onVideoADDismiss.Subscribe(this, [this] { OnVideoADDismiss(); });
}

// The mask and the empty button take turns, and the flag makes CloseThisView refuse. Escape is
// switched off in the shared view controller, so each path that blocks has to reach a step that
// unblocks.
void UnlockCardFaceModule::SetUIInteractionState(bool blocking) {
    blocking_ = blocking;
    UIViewController::Instance()->SetDisableEscape(blocking);
    FindWidget("OpMask#")->SetActive(blocking);
    FindWidget("EmptyBtn#")->SetActive(!blocking);
}

// --- The award.

void UnlockCardFaceModule::OpenModuleView(int collectCount) {
    SetUIInteractionState(true);
    StopTimer();
    const int set = Collection().curCollectIndex();
    collectCount_ = collectCount;
    // Read before the draw uses up some of them: AfterFlight needs the old number to tell whether
    // this award fills the set.
    notCollectCount_ = Collection().GetNotCollectCount(set);
    isDoubleTips_ = awaitingReward_ = false;

    FindWidget("UnlockCardPanel#")->SetActive(true);
    collectAllPanel_->SetActive(false);
    FindWidget("TitleText#")->Text().Set(Tr(set == kHalloweenSet ? "NewHalloweenCardFace" : "NewSeasonCardFace"));
    FindWidget("AutoCollectText#")->SetActive(true);
    ShowSecondsLeft(kAutoCollectTime);
    TryShowDoubleBtn();
    InitCardFaceState();
    UpdateCollectProgress();
    // Input comes back when the entrance is over. The faces are there by then, since kDrawDelay is
    // shorter than kEnterTime.
    DelayManager::DelayCallBack(kEnterTime, [this] {
        SetUIInteractionState(false);
        StartTimer();
    });

    // Opened again for the next set, the dialog is already there.
    if (!std::exchange(isOpen_, true)) UIModuleBase::OpenModuleView();
    // When the dialog reopens for the next set, the last flight has left this group transparent
    // and inactive, and the cards at scale 0.
    FadeIn(*fadeGroupWidget_);
    collectGroup1_->SetScale(0);
    tween::Scale(collectGroup1_, 1, kEnterTime).Ease(Ease::OutBack);
}

void UnlockCardFaceModule::TryShowDoubleBtn() {
    // Doubling needs room for at least one face more. With 2 owed and 2 missing, the plain award
    // already fills the set, so there is no offer.
    const bool offered =
        ADClient::Instance()->RewardVideoReady() && collectCount_ < notCollectCount_ && !GameData::HasGiveUpDouble();
    FindWidget("CollectBtn#")->GetNode().SetAnchoredPosition(kRightButtonPosition * Vec2(offered ? -1 : 0, 1));
    doubleBtnWidget_->GetNode().SetAnchoredPosition(kRightButtonPosition);
    doubleBtnWidget_->SetActive(offered);
    doubleBtnWidget_->Button().SetInteractable(true);
    doubleBtnWidget_->MyCanvasGroup().SetAlpha(1);
}

void UnlockCardFaceModule::InitCardFaceState() {
    collectGroup1_->SetActive(true);
    collectGroup1_->SetAnchoredPosition(kOneCardFaceTargetPosition);
    collectGroup2_->SetActive(false);
    // The second group waits where the first one will have moved to, so that it can slide out from
    // there. Its scale is restored here because a flight shrinks it to 0 and the opening only
    // scales up the first group.
    collectGroup2_->SetAnchoredPosition(kOneCardFaceTargetPosition2);
    collectGroup2_->SetScale(1);
    HideFaces(kFirstSlots);

    DelayManager::DelayCallBack(kDrawDelay, [this] {
        // The last face of a set ends its collecting.
        const int set = Collection().curCollectIndex();
        const int drawn = DrawFaces(kFirstSlots);
        // Pays off just what was drawn: with 3 owed and 2 missing, 1 stays owed for the next set.
        CollectCardFaceManager::ChangeOwedFaces(-drawn);
        // Tasks and faces are matched by order, and HideCollectAllPanel relies on that when it
        // drops the tasks already served.
        for (int i = 0; i < drawn && i < std::ssize(dailyTaskList_); ++i) dailyTaskList_[i]->collectIndex = set;
        DailyTaskManager::Instance()->SaveDailyTask();
        UpdateCollectProgress();
    });
}

void UnlockCardFaceModule::HideFaces(std::string_view slots) const {
    for (int slot = 1; slot <= kSlotCount; ++slot) FindWidget(slots, slot)->SetActive(false);
}

// Works from the counts as they stand at the call: 3 owed, 2 missing and 4 slots give 2 faces. The
// collection is saved once, after the last draw.
int UnlockCardFaceModule::DrawFaces(std::string_view slots) const {
    const int count = std::min({collectCount_, notCollectCount_, kSlotCount});
    for (int slot = 1; slot <= count; ++slot) {
        FindWidget(slots, slot)->Image().SetSprite(Collection().GetARandomUnlockCard(false));
        FindWidget(slots, slot)->SetActive(true);
    }
    Collection().SaveCollectCardFaceInfo();
    return count;
}

void UnlockCardFaceModule::UpdateCollectProgress() {
    // Filling the set ends the collecting, so the full count is then written out here instead of
    // being asked for.
    const std::string count = Collection().IsCollecting()
                                  ? Collection().GetCollectInfoString(Collection().curCollectIndex())
                                  : Format(" {0}/{0}", kFacesPerSet);
    FindWidget("CollectProgressText#")->Text().Set(Tr("CollectionProgress") + count);
}

// --- Collecting and doubling.

void UnlockCardFaceModule::OnEmptyBtnClick() {
    collectAllPanel_->IsActive() ? HideCollectAllPanel() : OnCollectBtnClick();
}

void UnlockCardFaceModule::OnCollectBtnClick() {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    // The countdown comes through here too, so letting it run out also counts as declining.
    // TryShowDoubleBtn makes no offer while this is set.
    if (doubleBtnWidget_->IsActive()) GameData::SetHasGiveUpDouble(true);
    SetUIInteractionState(true);
    StopTimer();
    LiftSettingsButton(true);
    FlyToSettings({collectGroup1_}, kLeaveTime).OnEnd([this] { AfterFlight(); });
}

void UnlockCardFaceModule::OnDoubleBtnClick() {
    constexpr float kSpentAlpha = 0.7f;
    StopTimer();
    FindWidget("AutoCollectText#")->SetActive(false);
    SoundManager::PlaySound(SoundType::OpenView);
    SetUIInteractionState(true);
    doubleBtnWidget_->Button().SetInteractable(false);
    doubleBtnWidget_->MyCanvasGroup().SetAlpha(kSpentAlpha);
    // With a video under way, input stays blocked until the reward or the dismissal arrives.
    awaitingReward_ = ADClient::OfferVideo(RewardType::UnlockCardFace);
    if (awaitingReward_) return;
    TipsManager::Instance()->ShowNormalTips(kLongTipTime, "Noads");
    // Input is blocked and the countdown stopped, so the dialog has to close by itself.
    DelayManager::DelayCallBack(kLeaveTime, [this] { Close(); });
}

// A dismissal that follows the reward finds the flag cleared and leaves input blocked, because the
// doubling animation is running. Without a reward, the player gets the dialog back and can still
// collect.
void UnlockCardFaceModule::OnVideoADDismiss() {
    if (std::exchange(awaitingReward_, false)) SetUIInteractionState(false);
}

void UnlockCardFaceModule::RewardCardFaceCount() {
    awaitingReward_ = false;
    isDoubleTips_ = true;
    SetUIInteractionState(true);
    HideFaces(kSecondSlots);
    // The first draw has lowered this number. With 2 owed and 3 missing at first, 1 is left now,
    // so the second group gets 1 face and AfterFlight finds the set full.
    notCollectCount_ = Collection().GetNotCollectCount(Collection().curCollectIndex());
    DrawFaces(kSecondSlots);
    LiftSettingsButton(true);

    // The first group makes room before the second appears on the same spot and slides to the
    // right. The progress text waits for that moment, although the faces are already drawn.
    tween::Sequence(this)
        .Then(tween::MoveAnchored(collectGroup1_, kOneCardFaceTargetPosition2, kEnterTime))
        .Call([this] {
            collectGroup2_->SetActive(true);
            UpdateCollectProgress();
        })
        .Then(tween::MoveAnchored(collectGroup2_, kTwoCardFaceTargetPosition, kEnterTime).Ease(Ease::OutBack))
        .Wait(kEnterTime)
        .OnEnd([this] {
            FlyToSettings({collectGroup1_, collectGroup2_}, kEnterTime).OnEnd([this] { AfterFlight(); });
        });
}

// Fading, moving and shrinking run side by side for the same time, so an OnEnd on the result comes
// after all of them.
Tween UnlockCardFaceModule::FlyToSettings(std::initializer_list<Handle<Node>> groups, float seconds) {
    const Vec3 target = BannerStrategy::FindGameModule()->FindWidget("SettingBtn#")->WorldPosition();
    TweenSequence flight = tween::Sequence(this);
    flight.Then(tween::Fade(fadeGroupWidget_->MyCanvasGroup(), 0, seconds));
    for (const Handle<Node>& group : groups) {
        flight.With(tween::Path(group, LerpPointPath::CalMovePath(group->WorldPosition(), target), seconds))
            .With(tween::Scale(group, 0, seconds));
    }
    return flight;
}

void UnlockCardFaceModule::AfterFlight() {
    // Fewer faces than were missing leave a gap in the set: 2 of 3 closes, while 2 of 2 or 3 of 2
    // brings up the panel.
    collectCount_ < notCollectCount_ ? Close() : ShowCollectAllPanel();
}

// --- A complete set.

void UnlockCardFaceModule::ShowCollectAllPanel() {
    SetUIInteractionState(false);
    LiftSettingsButton(false);
    fadeGroupWidget_->SetActive(false);
    FadeIn(*collectAllPanel_);
    FindWidget("CollectAllTipText#")
        ->Text()
        .Set(Tr(Collection().hasCollectedAll() ? "AllCardFaceCollectFinish" : "CardFaceCollectFinish"));
    // This countdown hides the panel, since OnEmptyBtnClick looks at whether it is active.
    StartTimer();
}

void UnlockCardFaceModule::HideCollectAllPanel() {
    StopTimer();
    // A second tap during the fade would leave the panel again.
    SetUIInteractionState(true);
    // The panel may still be fading in, and that tween would work against the fade-out on the same
    // alpha.
    tween::KillOn(collectAllPanel_);
    Tween fade = tween::Fade(collectAllPanel_->MyCanvasGroup(), 0, kLeaveTime);
    // Nothing is carried over after doubling. The missing count was read anew in between, so the
    // subtraction below could give 2 - 1 = 1 for a face that was already drawn.
    if (isDoubleTips_) return Close();
    if (Collection().hasCollectedAll()) {
        fade.OnEnd([this] { Close(); });
        return;
    }

    Collection().StartCollectCardFace(Collection().GetFirstNotCollectCardIndex());
    const int rest = collectCount_ - notCollectCount_;
    if (rest == 0) return Close();
    // Keeps the tasks whose faces are still to come: of 3 tasks with 1 face left, the first two
    // go.
    if (std::ssize(dailyTaskList_) > rest) dailyTaskList_.erase(dailyTaskList_.begin(), dailyTaskList_.end() - rest);
    fade.OnEnd([this, rest] { OpenModuleView(rest); });
}

// --- Closing.

void UnlockCardFaceModule::CloseThisView() {
    if (!blocking_) Close();
}

void UnlockCardFaceModule::Close() {
    // A second call does nothing, so the goals dialog is not closed twice.
    if (!std::exchange(isOpen_, false)) return;
    StopTimer();
    SetUIInteractionState(false);
    LiftSettingsButton(false);
    // Comes before the red points, which depend on the state of the collection.
    Collection().CollectOwedFaces();
    CollectCardFaceManager::ShowRedPoints(Collection().ShouldShowRedPoint());
    // Each close pops the top of the back stack, and the goals dialog then pushes the score board.
    CloseModuleViewAnime();
    if (const auto goals = UIManager::GetInstance().FindModule("GoalDialog")) goals->CloseThisView();
}

// --- Going on by itself.

void UnlockCardFaceModule::StartTimer() {
    timeLeft_ = kAutoCollectTime;
    ShowSecondsLeft(kAutoCollectTime);
}

void UnlockCardFaceModule::OnUpdate() {
    if (!timeLeft_) return;
    *timeLeft_ -= Time::RealDelta();
    ShowSecondsLeft(std::max(*timeLeft_, 0.f));
    // Both branches of OnEmptyBtnClick stop the timer, so this fires once per countdown.
    if (*timeLeft_ <= 0) OnEmptyBtnClick();
}

void UnlockCardFaceModule::ShowSecondsLeft(float seconds) {
    // Rounds up: 2.1 seconds show as 3, and 0 appears only when the time is up.
    FindWidget("AutoCollectText#")->Text().Set(Tr("AutoCollect", static_cast<int>(std::ceil(seconds))));
}

}  // namespace spades
