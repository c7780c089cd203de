// What helps the user with a bid: the idle tip, the help panel and the re-deal button.
#include "screens/table/BidModule.h"

#include "core/flow/GameFSM.h"
#include "core/rules/GameData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/sound/SoundManager.h"
#include "screens/table/GameModule.h"
#include "screens/table/Hints.h"
#include "screens/tutorial/TipsManager.h"
#include "screens/tutorial/TipsTextObj.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/UndoStrategy.h"

namespace spades {

// Gives up during the blind-nil question and once a number is picked. The method is also exposed
// by name, so it may be called while the timer still runs; stopping the timer keeps the tip from
// coming twice.
void BidModule::ShowIdleTip() {
    if (ifBlindNil_->IsActive() || isClickBid_) return;
    delayFun_.Stop();
    TipsManager::Instance()->ShowNormalTipsWithTarget(kShortTipTime, "BidTips", {}, tipsTrans_);
    Nudge();
}

// The tip is found as a child of tipsTrans_, the target it was shown with, so no handle to it is
// kept.
void BidModule::RemoveIdleTip() {
    if (!tipsTrans_) return;
    if (const auto tip = tipsTrans_->GetInChildren<TipsTextObj>()) tip->GetNode().Destroy();
}

void BidModule::ShowHelp() {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    emptyBtnWidget_->SetActive(true);
    tipPanelWidget_->SetActive(true);
    tipPanelWidget_->SetScale(0);
    tween::Scale(tipPanelWidget_, 1.f, 0.4f).Ease(Ease::OutBack);
    LockHelpButtons();
}

// The empty button stays active until the panel has shrunk. That takes 0.3 s and the lock lasts
// 0.4 s, so the help button answers again only after the panel is gone.
void BidModule::HideHelp() {
    tween::Scale(tipPanelWidget_, 0.f, 0.3f).OnComplete([this] { emptyBtnWidget_->SetActive(false); });
    LockHelpButtons();
}

void BidModule::LockHelpButtons() {
    const auto enable = [this](bool on) {
        for (const auto& widget : {tipBtnWidget_, emptyBtnWidget_}) widget->Button().SetInteractable(on);
    };
    enable(false);
    // Captures enable by copy, as the local lambda is gone when the delay ends.
    DelayManager::DelayCallBack(0.4f, [enable] { enable(true); }, {this});
}

// --- The re-deal button.

// Below the hand, where it covers nothing. A permanent banner leaves no room there, so then it rests on the hand.
void BidModule::PlaceShuffleButton() {
    constexpr float kGap = 10;
    // Index 1 is the bottom inset: an inset of 34 puts the button at 44.
    float y = SafeAreaManager::Instance()->GetAreaOffset()[1] + kGap;
    if (BannerStrategy::Get().isNewBannerUser) {
        const Rect hand = BannerStrategy::FindGameModule()->FindWidget("Player0HandCard#")->GetNode().WorldRect();
        // The distance from this node's bottom edge to the top of the hand, plus the gap. With the
        // hand's top at -200 and the bottom edge at -960, y is 770.
        y = hand.Max().y - GetNode().WorldRect().Min().y + kGap;
    }
    shuffleAdBtn_->GetNode().SetAnchoredPosition({0, y});
}

void BidModule::UpdateShuffleButton() {
    const bool free = GameData::ShuffleCount() > 0;
    SetPicture(*shuffleAdBtn_, shuffleAdBtnSprites_[free ? 0 : 1]);
    // The second picture has a video sign to the left of the label.
    FindWidget("ShuffleAdText#")->GetNode().SetAnchoredPosition({free ? 0 : 37.5f, 5});
}

// Spends one re-deal and raises a flag for the game's state machine; no card moves here.
void BidModule::OnShuffleClick() {
    GameData::SetShuffleCount(GameData::ShuffleCount() - 1);
    GameFSM::Instance()->isReShuffle = true;
}

// Free re-deals go first. With a count of 1, this click re-deals and turns the button to its video
// picture, and the next click offers a video.
void BidModule::OnShuffleBtnClick() {
    if (GameData::ShuffleCount() > 0) {
        OnShuffleClick();
        UpdateShuffleButton();
        return;
    }
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    // Success here means that the video was offered. The re-deal itself waits for the reward
    // handler set up in OnStart.
    if (ADClient::OfferVideo(RewardType::AddShuffle)) {
        UndoStrategy::LogUndoADPlay();
    } else {
        TipsManager::Instance()->ShowNormalTips(kLongTipTime, "Noads", {}, false);
    }
}

}  // namespace spades
