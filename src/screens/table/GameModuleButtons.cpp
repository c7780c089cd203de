// The table's undo and menu buttons.
#include "screens/table/GameModule.h"

#include "core/cards/PlayerInfo.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/undo/CancelManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "progression/cosmetics/ChangeThemModule.h"
#include "progression/profile/HeadInfoManger.h"
#include "screens/table/Hints.h"
#include "screens/tutorial/GuideManager.h"
#include "screens/tutorial/TipsManager.h"
#include "services/ads/ADClient.h"
#include "services/ads/GameStrategyManager.h"
#include "services/experiments/UndoStrategy.h"

namespace spades {
namespace {

// Handles presses on the table's undo and menu buttons. The handlers ask RefusesButtons first, and
// those that open a menu also set isLookingOther. Undo has two widget sets, chosen by
// UndoStrategy: in the variant with videos, undos are counted in GameData and refilled by
// RewardUndoCount, and OnADCancelBtnClick either spends one or offers a video. Both routes end in
// OnCancelBtnClick, which stops the table's effects before CancelManager takes the move back.
constexpr int kUndosPerVideo = 3;
constexpr int kAchievementsPage = 2;
// Just above the screens.
constexpr int kLiftedOrder = 6;

void OpenMenu(const std::string& name, int info = UIManager::kNoInfo) {
    UIManager::GetInstance().LoadModule(name, CanvasType::UICanvas, info);
}

}  // namespace

// The round-end check comes first and is silent; the tutorial check shows its tip as a side
// effect, so call this once per press.
bool GameModule::RefusesButtons() {
    if (UIViewController::Instance()->roundEndAnimePlaying) return true;
    if (!GuideManager::Get().shouldShowPlayGuide) return false;
    TipsManager::Instance()->ShowNormalTips(kShortTipTime, "ButtonUnavailable");
    return true;
}

Handle<UIWidget> GameModule::GetCancelBtnWidget() {
    return FindWidget(UndoStrategy::Get().isUnodoADUser ? "Cancel_AD#" : "Cancel#");
}

Handle<UIWidget> GameModule::GetCancelImageWidget() {
    return FindWidget(UndoStrategy::Get().isUnodoADUser ? "CancelImage_AD#" : "CancelImage#");
}

// Two canvas groups are involved: the picture's alpha shows the state, while the button's flag
// decides whether it can be pressed.
void GameModule::SetCancelBtnState(bool interactable, bool showAnime) {
    constexpr float kFadeTime = 0.5f;
    const Handle<CanvasGroup> button = GetCancelBtnWidget()->MyCanvasGroup();
    CanvasGroup& picture = GetCancelImageWidget()->MyCanvasGroup();
    const float alpha = interactable ? 1 : 0.5f;
    if (showAnime) {
        tween::Fade(picture, alpha, kFadeTime);
        // The button keeps its former state during the fade and switches when the 0.5 seconds are
        // over. The handle is copied, as the callback outlives this call.
        DelayManager::DelayCallBack(kFadeTime, [=] { button->SetInteractable(interactable); });
    } else {
        picture.SetAlpha(alpha);
        button->SetInteractable(interactable);
    }
}

void GameModule::OnCancelBtnClick() {
    // A score board that is closing no longer covers the button, but its round has been counted.
    if (GameFSM::Instance()->StateName() == "finishGame") return;
    if (RefusesButtons() || CancelManager::GetInstance().IsEmpty()) return;
    // Spent after the checks above, so a refused press or an empty undo stack costs nothing.
    if (UndoStrategy::Get().isUnodoADUser) GameData::SetUndoCount(GameData::UndoCount() - 1);
    UndoStrategy::LogUndoUse();

    StopSpadeBrokenAnime();
    GameController::GetInstance().StopCardPs();
    SetCardHintEnd();
    FindWidget("TopGroup#")->MyCanvasGroup().SetBlocksRaycasts(true);
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    // Disabled at once and without a fade, so a second press can't start another undo while this
    // one is under way.
    SetCancelBtnState(false, false);
    CancelManager::GetInstance().Cancel(false);
    GameFSM::Instance()->isCancel = true;
}

void GameModule::OnADCancelBtnClick() {
    if (GameData::UndoCount() > 0) {
        OnCancelBtnClick();
        UpdateUndoCountState();
        return;
    }
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    // A video is offered when no undo is left. The press is logged if the offer succeeds;
    // otherwise a tip tells the user.
    if (!ADClient::OfferVideo(RewardType::AddUndo))
        return TipsManager::Instance()->ShowNormalTips(kLongTipTime, "Noads");
    UndoStrategy::LogUndoADPlay();
}

// Adds the undos and uses one straight away: from 0 the count goes to 3, and the label then shows
// 2. If OnCancelBtnClick refuses, all 3 remain.
void GameModule::RewardUndoCount() {
    GameData::SetUndoCount(GameData::UndoCount() + kUndosPerVideo);
    OnCancelBtnClick();
    UpdateUndoCountState();
}

void GameModule::UpdateUndoCountState() {
    const int count = GameData::UndoCount();
    FindWidget("CancelCountText#")->Text().Set(count > 0 ? std::to_string(count) : "AD");
}

void GameModule::OnGameModeBtnClick() {
    // Also refused while the user holds no cards or the bid animation is running.
    if (RefusesButtons() || player->HeldCards().empty() || AnimationManager::Instance()->isBidAnimePlaying) return;
    gameModeMask->SetActive(true);
    isLookingOther = true;
    OpenMenu("GameModeModule");
}

void GameModule::ClickInfoBtn() {
    FindWidget("GameInfoBtn#")->Button().onClick.Subscribe(this, [this] { OnInfoBtnClick(); });
}

void GameModule::OnInfoBtnClick() {
    if (RefusesButtons()) return;
    SoundManager::PlaySound(SoundType::OpenView);
    isLookingOther = true;
    OpenMenu("RankModule");
}

void GameModule::OnSettingBtnClick() {
    // While awarded cards fly to it, the button lies above the dialog that blocks all other input.
    if (RefusesButtons() || UIViewController::Instance()->disableEscape()) return;
    OpenMenu("SettingModule");
    isLookingOther = true;
    SoundManager::PlaySound(SoundType::OpenView);
    tween::CompleteAll();
}

void GameModule::OnGoalBtnClick() {
    if (RefusesButtons()) return;
    OpenMenu("GoalDialog", kAchievementsPage);
    isLookingOther = true;
}

void GameModule::ShowSettingBtnAnime(bool show) {
    Node& button = FindWidget("SettingBtn#")->GetNode();
    Handle<Canvas> layer = button.Get<Canvas>();
    // The canvas is added on first use and kept; later calls just switch it on or off. When
    // disabled, it no longer lifts the button above the screens.
    if (!layer) layer = button.Add<Canvas>(kLiftedOrder);
    layer->SetEnabled(show);
}

void GameModule::TryShowFullAD() {
    GameStrategyManager::OfferInterstitial(FullADType::ChangeGame);
}

// Back from a video, perhaps: what it was to unlock is stored once more.
void GameModule::OnFocus(bool focused) {
    if (!focused) return;
    const RewardType reward = ADClient::Get().rewardType;
    // The lookup can come back empty, hence the checks on chooser. Saving a card back further
    // needs the chooser to be a ChangeThemModule, so another kind of chooser is skipped.
    const auto chooser = UIManager::GetInstance().FindModule<ThemeChooser>("ChangeThemModule");
    if (reward == RewardType::HeadChange) HeadInfoManger::SaveWatchCount();
    if (reward == RewardType::UnLockTheme && chooser) chooser->SaveThemeUnlock();
    if (const auto classic = chooser.As<ChangeThemModule>(); reward == RewardType::UnlockCardBack && classic) {
        classic->SaveCardBackUnlock();
    }
}

}  // namespace spades
