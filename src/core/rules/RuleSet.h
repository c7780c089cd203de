#pragma once

#include <array>

#include "core/rules/GameTypes.h"

namespace spades {

// The slots of a mode's rule array.
enum RuleSlot { kNewYorkDeck, kBigGoal, kBagPenalty, kBlindNil, kBigNilBonus, kSeniorAi, kMercyRule, kRuleCount };

using RuleArray = std::array<bool, kRuleCount>;

// The rule choices of all three modes.
class RuleSet {
public:
    // A value that is no mode reads as Partner.
    RuleArray& Of(GameMode mode) { return arrays_[static_cast<int>(IsMode(mode) ? mode : GameMode::Part)]; }
    const RuleArray& Of(GameMode mode) const { return const_cast<RuleSet&>(*this).Of(mode); }

    // A value that is no mode is ignored.
    void Set(GameMode mode, RuleSlot slot, bool value) {
        if (IsMode(mode)) Of(mode)[slot] = value;
    }

private:
    static constexpr bool IsMode(GameMode mode) { return mode >= GameMode::Solo && mode <= GameMode::Comp; }

    std::array<RuleArray, kGameModes.size()> arrays_{{{}, {}, {false, true, true, true, true, true, true}}};
};

}  // namespace spades
