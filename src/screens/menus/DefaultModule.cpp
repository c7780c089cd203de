/*
 * Opens with a sound and closes on either button, as the no handler forwards to the yes handler.
 * CloseThisView closes too, but without the sound the buttons make.
 */
#include "screens/menus/DefaultModule.h"

#include "framework/sound/SoundManager.h"

namespace spades {

REGISTER_COMPONENT(DefaultModule);

void DefaultModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    Expose("OnYesBtnClick", &DefaultModule::OnYesBtnClick);
    Expose("OnNoBtnClick", &DefaultModule::OnNoBtnClick);
}

void DefaultModule::OpenModuleView() {
    SoundManager::PlaySound(SoundType::OpenView);
    UIModuleBase::OpenModuleView();
}

void DefaultModule::OnYesBtnClick() {
    SoundManager::PlaySound(SoundType::OpenView);
    CloseModuleViewAnime();
}

}  // namespace spades
