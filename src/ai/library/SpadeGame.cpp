/*
 * Answers questions about bids, nils and trick order by asking the current game on each call, so
 * no state is kept here. The partner, side and enemy nil tests are built from the single-seat
 * ones, and the tests for an unfinished bid sum or compare what each seat still needs.
 */
#include "ai/library/SpadeGame.h"

#include <algorithm>

#include "ai/library/AIManager.h"

namespace Vantrel::Exp::AI::SpadeGame {

using namespace DealerExtensions;

bool IsTeamGame() {
    return AIManager::TheGame().SpadeMode() == SpadeMode::Partner;
}

std::vector<Player> Enemies(Player player) {
    if (IsTeamGame()) return {Pre(player), Next(player)};
    return {Pre(player), Next(player), Opposite(player)};
}

bool IsSelfNil(Player player) {
    // The first trick taken turns this false for the round, while IsSelfOnlyNil stays true.
    return IsSelfOnlyNil(player) && AIManager::TheGame().GainValue(player) == 0;
}

bool IsPartnerNil(Player player) {
    return IsTeamGame() && IsSelfNil(Opposite(player));
}

bool IsSelfTeamNil(Player player) {
    return IsSelfNil(player) || IsPartnerNil(player);
}

bool IsEnemyNil(Player player) {
    return std::ranges::any_of(Enemies(player), IsSelfNil);
}

std::vector<Player> GetNilEnemy(Player player) {
    std::vector<Player> enemies = Enemies(player);
    std::erase_if(enemies, std::not_fn(IsSelfNil));
    return enemies;
}

bool IsSelfOnlyNil(Player player) {
    return AIManager::TheGame().BidValue(player) == 0;
}

bool IsPartnerOnlyNil(Player player) {
    return IsTeamGame() && IsSelfOnlyNil(Opposite(player));
}

bool IsSelfTeamOnlyNil(Player player) {
    return IsSelfOnlyNil(player) || IsPartnerOnlyNil(player);
}

bool IsEnemyOnlyNil(Player player) {
    return std::ranges::any_of(Enemies(player), IsSelfOnlyNil);
}

int TricksNeeded(Player player) {
    // Goes negative with overtricks: a bid of 3 with 5 taken gives -2.
    return AIManager::TheGame().BidValue(player) - AIManager::TheGame().GainValue(player);
}

int TricksLeft() {
    int left = kTricksPerRound;
    for (const Player seat : kPlayers) left -= AIManager::TheGame().GainValue(seat);
    return left;
}

// The tricks of a broken nil are not counted towards the own side's bid, but they are towards the enemy's.
bool SelfTeamBidDoing(Player player) {
    const auto needed = [](Player seat) { return IsSelfOnlyNil(seat) ? 0 : TricksNeeded(seat); };
    // A partner's overtricks offset the shortfall: needs of 2 and -2 sum to 0, so the bid counts
    // as made.
    return needed(player) + (IsTeamGame() ? needed(Opposite(player)) : 0) > 0;
}

bool EnemyTeamBidDoing(Player player) {
    if (IsTeamGame()) return TricksNeeded(Pre(player)) + TricksNeeded(Next(player)) > 0;
    return std::ranges::any_of(Enemies(player), [](Player enemy) { return TricksNeeded(enemy) > 0; });
}

int GetSelfPosition(Player player) {
    const int leader = static_cast<int>(AIManager::TheGame().TrickBeginner());
    // Adding the seat count keeps the remainder from going negative: seat value 1 with leader
    // value 3 gives (1 - 3 + 4) % 4 + 1 = 3.
    return (static_cast<int>(player) - leader + kPlayerCount) % kPlayerCount + 1;
}

}  // namespace Vantrel::Exp::AI::SpadeGame
