/*
 * Gives behaviour tree nodes a common vocabulary for the data they share: engine variables holding
 * a seat, a list of cards or a list of suits, and names for three variables.
 */
#pragma once

#include "ai/library/ICard.h"
#include "engine/behaviour/BehaviorTree.h"

namespace Vantrel::Exp::AI {

using SharedPlayer = engine::SharedVariable<Player>;
using SharedCards = engine::SharedVariable<CardPtrs>;
using SharedSuits = engine::SharedVariable<std::vector<Suit>>;

// The names of the tree variables.
namespace Constants::BehaviorTree {
inline constexpr std::string_view kPlayerType = "PlayerType";
inline constexpr std::string_view kSpiedCards = "SpiedCards";
inline constexpr std::string_view kSpiedSuits = "SpiedSuits";
}  // namespace Constants::BehaviorTree

}  // namespace Vantrel::Exp::AI
