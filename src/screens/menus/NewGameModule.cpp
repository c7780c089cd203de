/*
 * Starts the new game on yes and closes on no. The no path lifts the menu cover through the base's
 * CloseThisView; the yes path needs no such step, because ForcedNewGame::Start lifts it while
 * clearing the table.
 */
#include "screens/menus/NewGameModule.h"

#include "framework/sound/SoundManager.h"
#include "screens/menus/ForcedNewGame.h"

namespace spades {

REGISTER_COMPONENT(NewGameModule);

void NewGameModule::Load(const Fields& fields) {
    AttentionDialog::Load(fields);
    Expose("OnYesBtnClick", &NewGameModule::OnYesBtnClick);
    Expose("OnNOBtnClick", &NewGameModule::OnNOBtnClick);
}

void NewGameModule::SetLanguageImage() {
    AttentionDialog::SetLanguageImage();
    SetLanguagePicture(FindWidget("BackImage#")->Image(), "BACK");
}

void NewGameModule::OnYesBtnClick() {
    ForcedNewGame::Start();
    SoundManager::PlaySound(SoundType::OpenView);
    CloseModuleViewAnime();
}

}  // namespace spades
