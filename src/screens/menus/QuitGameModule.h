#pragma once

#include "framework/ui/UIModuleBase.h"

namespace spades {

// Asks before the application ends. The back key opens it when no other screen is open.
class QuitGameModule : public UIModuleBase {
public:
    void CloseThisView() override;
    void OnYesBtnClick();
    void OnNOBtnClick();

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;
    virtual void SetLanguageImage();
};

}  // namespace spades
