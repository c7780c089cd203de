#pragma once

#include "screens/table/BidModule.h"

namespace spades {

// The alternative bid board. It shows the side's total bid, and can open with a suggested bid already chosen.
class BidModule_NewTheme : public BidModule {
public:
    using BidModule::OpenModuleView;
    void OpenModuleView() override;
    void BidNumber(int bidNumber);
    void UpdateTeamBid(int bidNumber);

protected:
    void OnStart() override;
    void SetLanguageImage() override {}
    void ClickNilNumber() override;
    void UpdateBidBtnState(bool interactable) override { SetConfirmEnabled(interactable); }
    void SetEdge(int /*number*/, bool /*marked*/) override {}

private:
    int shownBid_ = 0;
};

}  // namespace spades
