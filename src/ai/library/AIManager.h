#pragma once

#include <functional>

#include "ai/library/IGame.h"
#include "ai/library/IScore.h"
#include "ai/library/MonoSingleton.h"
#include "ai/library/PlayerCards.h"

namespace engine {
class BehaviorTree;
}

namespace Vantrel::Exp::AI {

// The library's entry point. A host calls Init once, StartRound whenever the hands change other than by a play,
// BidSuggest and Step for the seats that the library decides for, and DropCard for every card that any seat plays.
// Fields: aiTree (the node of the tree component), solo, team (the tree assets).
class AIManager : public MonoSingleton<AIManager> {
public:
    using CardReceiver = std::function<void(const CardPtr&)>;

    // Ascending by rank, the ace last.
    struct RankComparer {
        bool operator()(const CardPtr& a, const CardPtr& b) const { return Height(a) < Height(b); }
    };

    std::shared_ptr<IGame> Game;
    std::shared_ptr<IScore> Score;
    AllPlayerCards allPlayerCards;

    // The instance's game service, and its view of a seat.
    static const IGame& TheGame();
    static PlayerCards& CardsOf(Player player) { return Instance()->allPlayerCards.GetPlayerCards(player); }

    void Init(std::shared_ptr<IGame> game, std::shared_ptr<IScore> score);
    void StartRound(Hands playerCards);
    // Loads the tree for the game's mode.
    void UpdateGameMode();

    // 0 is nil.
    int BidSuggest(Player player);
    // Decides for the seat whose turn it is. The card arrives before this returns, or not at all.
    void Step(Player player, CardReceiver onComplete);
    void DropCard(Player player, const ICard& card) { allPlayerCards.GetPlayerCards(player).DropCard(card); }
    // Hands a card to the receiver of the last Step.
    void AIResult(const CardPtr& toPlay) const;

protected:
    void Load(const engine::Fields& fields) override;
    void OnStart() override;

private:
    engine::Handle<engine::BehaviorTree> aiTree_;
    std::string solo_;
    std::string team_;
    CardReceiver aiComplete_;
};

}  // namespace Vantrel::Exp::AI
