/*
 * Holds what the library needs for a decision, namely the host's two services, the views of all
 * hands and the behaviour tree. Init must precede StartRound, which asks the game for its mode and
 * would otherwise throw. Step ticks the tree once, and a card handed to AIResult goes to the
 * receiver that Step stored.
 */
#include "ai/library/AIManager.h"

#include <algorithm>
#include <stdexcept>

#include "ai/library/SharedVariables.h"
#include "ai/library/SpadeUtils.h"
#include "engine/scene/Fields.h"

namespace Vantrel::Exp::AI {

REGISTER_COMPONENT(AIManager);

void AIManager::Load(const engine::Fields& fields) {
    fields.Require("aiTree", aiTree_);
    fields.Require("solo", solo_);
    fields.Require("team", team_);
    // Now, so that not even the frame of the first StartRound ticks the tree by itself.
    engine::BehaviorTree::SetUpdateInterval(engine::BehaviorTree::UpdateInterval::Manual);
}

void AIManager::OnStart() {
    aiTree_->EnableBehavior();
}

const IGame& AIManager::TheGame() {
    const IGame* game = Instance()->Game.get();
    if (!game) throw std::logic_error("The AIManager has not been given a game");
    return *game;
}

void AIManager::Init(std::shared_ptr<IGame> game, std::shared_ptr<IScore> score) {
    Game = std::move(game);
    Score = std::move(score);
}

void AIManager::StartRound(Hands playerCards) {
    // The views narrow a suit by moving the ends of a window, which only works on ascending cards.
    for (CardPtrs& hand : playerCards) std::ranges::sort(hand, RankComparer());
    // Init appends to the views, so the previous cards must go first.
    allPlayerCards.Clear();
    allPlayerCards.Init(playerCards);
    UpdateGameMode();
}

void AIManager::UpdateGameMode() {
    aiTree_->SetAsset(TheGame().SpadeMode() == SpadeMode::Solo ? solo_ : team_);
    aiTree_->EnableBehavior();
}

int AIManager::BidSuggest(Player player) {
    return SpadeUtils::CallBetterBid(player);
}

void AIManager::Step(Player player, CardReceiver onComplete) {
    // Receiver and seat must be in place before the tick, because the answer comes during it.
    aiComplete_ = std::move(onComplete);
    aiTree_->SetVariable(Constants::BehaviorTree::kPlayerType, SharedPlayer(player));
    aiTree_->Tick();
}

void AIManager::AIResult(const CardPtr& toPlay) const {
    if (aiComplete_) aiComplete_(toPlay);
}

}  // namespace Vantrel::Exp::AI
