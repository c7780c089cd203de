#pragma once

#include "screens/menus/AttentionDialog.h"

namespace spades {

// Asks before a game in progress is given up for a new one. Handlers: OnYesBtnClick, OnNOBtnClick.
class NewGameModule : public AttentionDialog {
public:
    void OnYesBtnClick();
    void OnNOBtnClick() { CloseThisView(); }

protected:
    void Load(const Fields& fields) override;
    void SetLanguageImage() override;
};

}  // namespace spades
