/*
 * Shows the notice with the table's mask on, and takes the mask off as the notice closes. Its
 * pictures are set at the start and again at each language change. Opening and closing both reach
 * for the game module, so it must exist by then.
 */
#include "screens/menus/BagPenaltyModule.h"

#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(BagPenaltyModule);

void BagPenaltyModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    Expose("OnContinueBtnClick", &BagPenaltyModule::OnContinueBtnClick);
}

void BagPenaltyModule::OnStart() {
    SetLanguageImage();
    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] { SetLanguageImage(); });
}

void BagPenaltyModule::SetLanguageImage() {
    SetLanguagePicture(FindWidget("AttentionTitle#")->Image(), "Attention");
    SetLanguagePicture(FindWidget("ContinueImage#")->Image(), "CONTINUE");
}

void BagPenaltyModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    SoundManager::PlaySound(SoundType::OpenView);
    // Only the mask is touched; the table's isLookingOther, which SetMenuCover would change as
    // well, stays as it is.
    BannerStrategy::FindGameModule()->gameModeMask->SetActive(true);
}

void BagPenaltyModule::CloseThisView() {
    SoundManager::PlaySound(SoundType::OpenView);
    CloseModuleViewAnime();
    BannerStrategy::FindGameModule()->gameModeMask->SetActive(false);
}

}  // namespace spades
