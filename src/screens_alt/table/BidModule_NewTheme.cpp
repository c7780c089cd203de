/*
 * Keeps the side's total on the bid board in step with the number picked, by passing picks,
 * openings and language changes through UpdateTeamBid.
 */
#include "screens_alt/table/BidModule_NewTheme.h"

#include "core/rules/GameConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"
#include "screens/table/SuggestedBid.h"

namespace spades {

REGISTER_COMPONENT(BidModule_NewTheme);

void BidModule_NewTheme::OnStart() {
    BidModule::OnStart();
    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] { UpdateTeamBid(shownBid_); });
}

void BidModule_NewTheme::OpenModuleView() {
    BidModule::OpenModuleView();
    UpdateTeamBid(0);
    if (GameConst::Get().isBidTip) BidNumber(SuggestedBid());
}

void BidModule_NewTheme::ClickNilNumber() {
    for (int number = 0; number <= kTricksPerRound; ++number) {
        NumberButton(number)->Button().onClick.Subscribe(this, [this, number] { BidNumber(number); });
    }
}

void BidModule_NewTheme::BidNumber(int bidNumber) {
    PickNumber(bidNumber);
    UpdateTeamBid(bidNumber);
}

void BidModule_NewTheme::UpdateTeamBid(int bidNumber) {
    // Remembered so that a language change can redraw the text for the same pick. A pick of 3
    // beside a partner's bid of 4 reads 7 before and after.
    shownBid_ = bidNumber;
    FindWidget("TeamBidText#")->Text().Set(Tr("Team_Bid", bidNumber + PartnerBid()));
}

}  // namespace spades
