#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace spades {

// One row of the language list. Fields: itemIndex (its LanguageType); preSelectObj (marks the choice that is not saved
// yet); selectObj (marks the current language). Handlers: OnCountryBtnClick.
class LanguageItem : public Component {
public:
    void OnCountryBtnClick();
    void ShowMarks();

protected:
    void Load(const Fields& fields) override;

private:
    int itemIndex_ = 0;
    Handle<Node> preSelectObj_;
    Handle<Node> selectObj_;
};

}  // namespace spades
