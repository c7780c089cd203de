/*
 * Puts the menu cover over the table on opening; the button closes through the base's
 * CloseThisView, which lifts it. RuleGameModeModule lifts its own cover just before loading this
 * dialog.
 */
#include "screens/menus/RuleAttentionModule.h"

#include "framework/sound/SoundManager.h"
#include "screens/menus/MenuCover.h"

namespace spades {

REGISTER_COMPONENT(RuleAttentionModule);

void RuleAttentionModule::Load(const Fields& fields) {
    AttentionDialog::Load(fields);
    Expose("OnBtnClick", &RuleAttentionModule::OnBtnClick);
}

void RuleAttentionModule::OpenModuleView() {
    AttentionDialog::OpenModuleView();
    SoundManager::PlaySound(SoundType::OpenView);
    SetMenuCover(true);
}

}  // namespace spades
