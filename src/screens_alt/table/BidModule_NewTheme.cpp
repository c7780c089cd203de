#include "screens_alt/table/BidModule_NewTheme.h"

#include <algorithm>
#include <cmath>

#include "ai/simple/SimpleAI.h"
#include "core/cards/PlayerController.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/l10n/LanguageService.h"

namespace spades {

REGISTER_COMPONENT(BidModule_NewTheme);

namespace {

// 0 in Solo, and until the partner has bid.
int PartnerBid() {
    return GameConstThisGame::IsTeamGame() ? PlayerController::Seat(kPartnerSeat).bidNumber : 0;
}

}  // namespace

int SuggestedBid(float estimate, int partnerBid) {
    return std::clamp(static_cast<int>(std::lrint(estimate)), 0, kTricksPerRound - partnerBid);
}

void BidModule_NewTheme::OnStart() {
    BidModule::OnStart();
    LanguageService::Instance().ChangeLanguageEvent.Subscribe(this, [this] { UpdateTeamBid(shownBid_); });
}

void BidModule_NewTheme::OpenModuleView() {
    BidModule::OpenModuleView();
    UpdateTeamBid(0);
    if (!GameConst::Get().isBidTip) return;
    BidNumber(SuggestedBid(PlayerController::Seat(kUserSeat).MySimpleAI().SeniorBidNumber(), PartnerBid()));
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
    shownBid_ = bidNumber;
    FindWidget("TeamBidText#")->Text().Set(Tr("Team_Bid", bidNumber + PartnerBid()));
}

}  // namespace spades
