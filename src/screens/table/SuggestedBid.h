#pragma once

#include <algorithm>
#include <cmath>

#include "ai/simple/SimpleAI.h"
#include "core/cards/PlayerController.h"
#include "core/rules/GameConstThisGame.h"

namespace spades {

// 0 in Solo, and until the partner has bid.
inline int PartnerBid() {
    return GameConstThisGame::IsTeamGame() ? PlayerController::Seat(kPartnerSeat).bidNumber : 0;
}

// The bid nearest to an estimate of the hand's tricks that leaves room for the partner's. A half goes to the even bid.
inline int SuggestedBid(float estimate, int partnerBid) {
    return std::clamp(static_cast<int>(std::lrint(estimate)), 0, kTricksPerRound - partnerBid);
}

// For the user's hand.
inline int SuggestedBid() {
    return SuggestedBid(PlayerController::Seat(kUserSeat).MySimpleAI().SeniorBidNumber(), PartnerBid());
}

}  // namespace spades
