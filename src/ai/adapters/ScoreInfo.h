#pragma once

#include "ai/adapters/CardInfo.h"
#include "ai/library/IScore.h"

namespace spades {

// Shows the game's running totals to the rule-based AI.
class ScoreInfo : public rule_ai::IScore {
public:
    int TotalScore(rule_ai::Player player) const override;
    int TeamTotalScore(int team) const override;
    int TotalBags(rule_ai::Player player) const override;
};

}  // namespace spades
