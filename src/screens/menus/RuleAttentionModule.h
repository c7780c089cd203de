#pragma once

#include "screens/menus/AttentionDialog.h"

namespace spades {

// Says that changed rules apply from the next game. Handlers: OnBtnClick.
class RuleAttentionModule : public AttentionDialog {
public:
    using AttentionDialog::OpenModuleView;
    void OpenModuleView() override;
    void OnBtnClick() { CloseThisView(); }

protected:
    void Load(const Fields& fields) override;
};

}  // namespace spades
