#pragma once

#include "ai/library/AIManager.h"
#include "engine/behaviour/Decorator.h"
#include "engine/behaviour/TaskParameters.h"

namespace Vantrel::Exp::AI {

using engine::SuccessIf;
using engine::TaskParameters;
using engine::TaskStatus;

// What every node of the library can reach. The acting seat is the one whose turn it is.
class NodeContext {
protected:
    static AIManager& Manager() { return *AIManager::Instance(); }
    static const IGame& Game() { return AIManager::TheGame(); }
    static const IScore& Score() { return *Manager().Score; }

    static Player Acting() { return Game().CurrentTurn(); }
    static Player Other(OtherPlayerType type) { return DealerExtensions::OtherPlayer(Acting(), type); }
    static PlayerCards& Cards() { return AIManager::CardsOf(Acting()); }
    static PlayerCards& CardsOf(OtherPlayerType type) { return AIManager::CardsOf(Other(type)); }
    static Player Partner() { return Other(OtherPlayerType::Partner); }
    static PlayerCards& PartnerCards() { return CardsOf(OtherPlayerType::Partner); }

    static TaskStatus SuccessIfAvailable() { return SuccessIf(Cards().GetAvailableNums() > 0); }
};

class BaseAction : public engine::Task, protected NodeContext {};
class BaseDecorator : public engine::Decorator, protected NodeContext {};

// A condition.
class BaseCheck : public BaseAction {
protected:
    virtual bool Holds() = 0;

private:
    TaskStatus OnUpdate() final { return SuccessIf(Holds()); }
};

// Narrows the acting seat's view when it starts, and succeeds while a card is left.
class BaseFilter : public BaseAction {
protected:
    TaskStatus OnUpdate() override { return SuccessIfAvailable(); }

    // Logs the node's name and the acting seat's view.
    void LogView() const;
};

// Every seat's partner is within reach of all nodes; these names mark the ones that make sense in team games only.
using BaseTeamAction = BaseCheck;
using BaseTeamFilter = BaseFilter;

void Read(TaskParameters& parameters, std::string_view name, Suit& suit);
void Read(TaskParameters& parameters, std::string_view name, OtherPlayerType& type);

}  // namespace Vantrel::Exp::AI
