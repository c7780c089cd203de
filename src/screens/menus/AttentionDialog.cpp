/*
 * Sets the pictures that carry text at the start and again at each language change. The call is
 * virtual, so a derived dialog's own pictures follow the same path. Closing lifts the menu cover
 * before the closing animation starts.
 */
#include "screens/menus/AttentionDialog.h"

#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "screens/menus/MenuCover.h"

namespace spades {

void AttentionDialog::OnStart() {
    SetLanguageImage();
    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] { SetLanguageImage(); });
}

void AttentionDialog::SetLanguageImage() {
    SetLanguagePicture(FindWidget("AttentionTitle#")->Image(), "Attention");
    SetLanguagePicture(FindWidget("ContinueImage#")->Image(), "CONTINUE", 340);
}

void AttentionDialog::CloseThisView() {
    SoundManager::PlaySound(SoundType::OpenView);
    SetMenuCover(false);
    CloseModuleViewAnime();
}

}  // namespace spades
