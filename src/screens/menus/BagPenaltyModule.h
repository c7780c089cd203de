#pragma once

#include "framework/ui/UIModuleBase.h"

namespace spades {

// Explains the bag penalty, over the darkened table.
class BagPenaltyModule : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;
    void OnContinueBtnClick() { CloseThisView(); }
    void SetLanguageImage();

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;
};

}  // namespace spades
