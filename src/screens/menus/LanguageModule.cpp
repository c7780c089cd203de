/*
 * Holds a picked language back until it is saved. The pick lives in
 * LanguageService::preSelectIndex, where the rows read it; PreSelect changes it and redraws them,
 * and opening or closing the panel resets it to none.
 */
#include "screens/menus/LanguageModule.h"

#include "framework/assets/SpriteManger.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "screens/menus/LanguageItem.h"

namespace spades {

REGISTER_COMPONENT(LanguageModule);

namespace {

constexpr int kNoLanguage = -1;

}  // namespace

void LanguageModule::Load(const Fields& fields) {
    MaskedPanel::Load(fields);
    Expose("OnSaveBtnClick", &LanguageModule::OnSaveBtnClick);
}

void LanguageModule::OpenModuleView() {
    SoundManager::PlaySound(SoundType::OpenView);
    PreSelect(kNoLanguage);
    MaskedPanel::OpenModuleView();
}

void LanguageModule::PreSelect(int language) {
    LanguageService::Instance().preSelectIndex = language;
    for (const Handle<LanguageItem>& item : GetNode().GetAllInChildren<LanguageItem>()) item->ShowMarks();
}

void LanguageModule::OnSaveBtnClick() {
    LanguageService& language = LanguageService::Instance();
    const int pending = language.preSelectIndex;
    // With no pick, or with the current language picked, the panel stays open and nothing is
    // reloaded.
    if (pending == kNoLanguage || pending == language.CurrentLanguage()) return;
    // Sprites first: screens set their pictures again on a language change and need the new ones
    // by then.
    SpriteManger::ReLoadLanguageDic(pending);
    language.SetCurrentLanguage(pending);
    CloseThisView();
}

void LanguageModule::CloseThisView() {
    SoundManager::PlaySound(SoundType::OpenView);
    LanguageService::Instance().preSelectIndex = kNoLanguage;
    CloseModuleViewAnime();
}

}  // namespace spades
