/*
 * Passes a click on a row up to the LanguageModule above it, which stores the index and has the
 * rows redraw their marks. A row must therefore sit below a LanguageModule.
 */
#include "screens/menus/LanguageItem.h"

#include "engine/scene/Fields.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "screens/menus/LanguageModule.h"

namespace spades {

REGISTER_COMPONENT(LanguageItem);

void LanguageItem::Load(const Fields& fields) {
    fields.Require("itemIndex", itemIndex_);
    fields.Require("preSelectObj", preSelectObj_);
    fields.Require("selectObj", selectObj_);
    Expose("OnCountryBtnClick", &LanguageItem::OnCountryBtnClick);
}

void LanguageItem::OnCountryBtnClick() {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    GetNode().GetInParents<LanguageModule>()->PreSelect(itemIndex_);
}

// Both marks show on one row when the current language is picked; LanguageModule's -1 matches no
// language.
void LanguageItem::ShowMarks() {
    const LanguageService& language = LanguageService::Instance();
    preSelectObj_->SetActive(itemIndex_ == language.preSelectIndex);
    selectObj_->SetActive(itemIndex_ == language.CurrentLanguage());
}

}  // namespace spades
