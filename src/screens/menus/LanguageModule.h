#pragma once

#include "screens/menus/LanguageItem.h"
#include "screens/menus/MaskedPanel.h"

namespace spades {

// The list of languages. A choice counts only once it is saved. Fields: languageItemList. Handlers: OnSaveBtnClick.
class LanguageModule : public MaskedPanel {
public:
    using MaskedPanel::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;
    void CloseModuleViewAnime() override;

    void PreSelect(int language);
    void OnSaveBtnClick();

protected:
    void Load(const Fields& fields) override;

private:
    std::vector<Handle<LanguageItem>> languageItemList_;
};

}  // namespace spades
