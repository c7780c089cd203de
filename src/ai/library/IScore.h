#pragma once

#include "ai/library/Common.h"

namespace Vantrel::Exp::AI {

// The running totals of the game, as the host shows them to the library.
class IScore {
public:
    virtual ~IScore() = default;

    virtual int TotalScore(Player player) const = 0;
    // By DealerExtensions::Team.
    virtual int TeamTotalScore(int team) const = 0;
    // The bags that the seat's side stands to carry, this round's overtricks included.
    virtual int TotalBags(Player player) const = 0;
};

}  // namespace Vantrel::Exp::AI
