#pragma once

#include <vector>

#include "ai/library/Common.h"

// How the bids stand, from one seat's side. In Solo a seat has no partner and three enemies.
namespace Vantrel::Exp::AI::SpadeGame {

bool IsTeamGame();
// The seats before and after the player, and in Solo the one opposite.
std::vector<Player> Enemies(Player player);

// A nil that still holds.
bool IsSelfNil(Player player);
bool IsPartnerNil(Player player);
bool IsSelfTeamNil(Player player);
bool IsEnemyNil(Player player);
std::vector<Player> GetNilEnemy(Player player);

// A nil was bid, whether or not it holds.
bool IsSelfOnlyNil(Player player);
bool IsPartnerOnlyNil(Player player);
bool IsSelfTeamOnlyNil(Player player);
bool IsEnemyOnlyNil(Player player);

inline constexpr int kTricksPerRound = 13;

// The seat's bid less its tricks.
int TricksNeeded(Player player);
// The tricks not yet taken, the one on the table among them.
int TricksLeft();
// The player's side, or an opposing one, is still short of its bid.
bool SelfTeamBidDoing(Player player);
bool EnemyTeamBidDoing(Player player);

// The place in the trick: 1 for the leader to 4.
int GetSelfPosition(Player player);

}  // namespace Vantrel::Exp::AI::SpadeGame
