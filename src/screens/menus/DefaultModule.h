#pragma once

#include "framework/ui/UIModuleBase.h"

namespace spades {

// A plain yes-or-no dialog; either answer closes it.
class DefaultModule : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override { CloseModuleViewAnime(); }
    void OnYesBtnClick();
    void OnNoBtnClick() { OnYesBtnClick(); }

protected:
    void Load(const Fields& fields) override;
};

}  // namespace spades
