#pragma once

#include "screens/menus/MaskedPanel.h"

namespace spades {

// The list of languages, a LanguageItem for each. A choice counts only once it is saved. Handlers: OnSaveBtnClick.
class LanguageModule : public MaskedPanel {
public:
    using MaskedPanel::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;

    void PreSelect(int language);
    void OnSaveBtnClick();

protected:
    void Load(const Fields& fields) override;
};

}  // namespace spades
