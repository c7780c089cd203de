/*
 * Ends the application on yes and closes the dialog on no. The pictures that carry text are set at
 * the start and again whenever the language changes, through a virtual call that a derived dialog
 * can extend.
 */
#include "screens/menus/QuitGameModule.h"

#include "engine/Application.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"

namespace spades {

REGISTER_COMPONENT(QuitGameModule);

void QuitGameModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    Expose("OnYesBtnClick", &QuitGameModule::OnYesBtnClick);
    Expose("OnNOBtnClick", &QuitGameModule::OnNOBtnClick);
}

void QuitGameModule::OnStart() {
    SetLanguageImage();
    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] { SetLanguageImage(); });
}

void QuitGameModule::SetLanguageImage() {
    SetLanguagePicture(FindWidget("AttentionTitle#")->Image(), "Attention");
    SetLanguagePicture(FindWidget("QuitImage#")->Image(), "QUIT", 340);
    SetLanguagePicture(FindWidget("BackImage#")->Image(), "BACK", 340);
}

// Nothing needs saving: the round was stored at the user's last turn.
void QuitGameModule::OnYesBtnClick() {
    Application::Quit();
}

void QuitGameModule::OnNOBtnClick() {
    SoundManager::PlaySound(SoundType::OpenView);
    CloseModuleViewAnime();
}

// Closes as the no button does, but without its sound.
void QuitGameModule::CloseThisView() {
    CloseModuleViewAnime();
}

}  // namespace spades
