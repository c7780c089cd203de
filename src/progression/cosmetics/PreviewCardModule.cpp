/*
 * Shows all the faces of one set, masks the missing ones and lets the player start or stop
 * collecting it. The set arrives as the info on opening and is kept for the button handlers.
 * Starting and stopping go through the collection manager, after which the red points and the
 * buttons are refreshed. The buttons rest for a moment after opening and after starting, and stay
 * off once closing begins.
 */
#include "progression/cosmetics/PreviewCardModule.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/SpriteManger.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "progression/cosmetics/CollectCardFaceManager.h"

namespace spades {

REGISTER_COMPONENT(PreviewCardModule);

namespace {
constexpr float kRestAfterOpening = 0.5f;
constexpr float kRestAfterStarting = 0.2f;
}  // namespace

void PreviewCardModule::OnStart() {
    FindWidget("StartCollectBtn#")->Button().onClick.Subscribe(this, [this] { OnStartCollectBtnClick(); });
    FindWidget("StopCollectBtn#")->Button().onClick.Subscribe(this, [this] { OnStopCollectBtnClick(); });
    FindWidget("Close#")->Button().onClick.Subscribe(this, [this] { CloseThisView(); });
}

void PreviewCardModule::OpenModuleView(int info) {
    SoundManager::PlaySound(SoundType::OpenView);
    UIModuleBase::OpenModuleView(info);
    FindWidget("CardContent#")->GetNode().SetAnchoredPosition({0, 0});
    selectedCollectIndex_ = info;
    // Also turns the buttons back on after the rest, as the previous closing left them disabled.
    RestButtons(kRestAfterOpening);
    InitPreviewInfo();
}

void PreviewCardModule::CloseThisView() {
    // Stopped first, or a pending wake-up could enable the buttons during the closing animation.
    wakeButtons_.Stop();
    SetButtonsInteractable(false);
    CloseModuleViewAnime();
}

void PreviewCardModule::InitPreviewInfo() {
    const auto collection = CollectCardFaceManager::Instance();
    ShowCollectingUIState(collection->IsCollecting());
    FindWidget("SubTitleText#")->Text().Set(Tr(selectedCollectIndex_ == kHalloweenSet ? "Halloween" : "Season"));

    const CollectCardFaceBean* set = collection->GetCollectCardFaceBean(selectedCollectIndex_ - kCollectSets.front());
    for (const std::string& face : AllFaceNames()) {
        // Without an entry for the set, every face is shown as missing.
        const bool missing = !set || std::ranges::count(set->notCollectCardStrList, face) > 0;
        FindWidget("CardFace_{0}#", face)
            ->Image()
            .SetSprite(SpriteManger::GetCardFaceSprite(face, selectedCollectIndex_));
        FindWidget("Mask_{0}#", face)->SetActive(missing);
        FindWidget("LockIcon_{0}#", face)->SetActive(missing);
    }
}

void PreviewCardModule::ShowCollectingUIState(bool isCollecting) {
    // Collecting another set does not count, so the start button stays visible here and pressing
    // it switches to this set.
    const bool thisSet = isCollecting && CollectCardFaceManager::Instance()->curCollectIndex() == selectedCollectIndex_;
    for (const char* name : {"StartCollectBtn#", "StartCollectTipText#"}) FindWidget(name)->SetActive(!thisSet);
    for (const char* name : {"StopCollectBtn#", "StopCollectTipText#"}) FindWidget(name)->SetActive(thisSet);
}

void PreviewCardModule::OnStartCollectBtnClick() {
    // The stop button is about to replace the start button, and the rest keeps a quick second tap
    // from triggering it.
    RestButtons(kRestAfterStarting);
    SoundManager::PlaySound(SoundType::OpenView);
    CollectCardFaceManager::Instance()->StartCollectCardFace(selectedCollectIndex_);
    CollectCardFaceManager::ShowRedPoints(false);
    ShowCollectingUIState(true);
}

void PreviewCardModule::OnStopCollectBtnClick() {
    SoundManager::PlaySound(SoundType::OpenView);
    CollectCardFaceManager::Instance()->StopCollectCardFace();
    // Must follow the stop, because the chooser's red point depends on no set being selected.
    CollectCardFaceManager::ShowRedPoints(true);
    ShowCollectingUIState(false);
    CloseThisView();
}

void PreviewCardModule::SetButtonsInteractable(bool interactable) {
    for (const char* name : {"StartCollectBtn#", "StopCollectBtn#", "Close#"}) {
        FindWidget(name)->Button().SetInteractable(interactable);
    }
}

void PreviewCardModule::RestButtons(float seconds) {
    SetButtonsInteractable(false);
    // The timer is kept so that CloseThisView can stop it.
    wakeButtons_ = DelayManager::DelayCallBack(seconds, [this] { SetButtonsInteractable(true); });
}

}  // namespace spades
