#pragma once

#include "ai/Position.h"
#include "ai/library/AIManager.h"
#include "engine/behaviour/BehaviorTree.h"
#include "support/EngineTest.h"

namespace test {

// The rule-based AI at a simulated table, where it is seat 0's turn.
class LibraryTest : public EngineTest {
protected:
    void Set(const Position& position) const {
        table->view = position.View();
        table->StartRound();
    }

    // Ticks these nodes as a sequence, and tells whether all succeeded.
    bool Run(std::string_view nodes) {
        const std::string name = engine::Format("Tree{0}", ++trees_);
        assets.Write(name + ".xml", engine::Format("<BehaviorTree><Sequence>{0}</Sequence></BehaviorTree>", nodes));
        tree->SetAsset(name);
        tree->EnableBehavior();
        tree->Tick();
        return tree->ExecutionStatus() == engine::TaskStatus::Success;
    }

    static std::string Available(int seat = 0) {
        spades::CardSet cards;
        for (const auto& card : rule_ai::AIManager::CardsOf(spades::IndexToPlayer(seat)).AvailableCards()) {
            cards.Add(spades::ToCard(*card));
        }
        return Names(cards);
    }

    std::shared_ptr<SimulatedTable> table = SimulatedTable::WithLibrary();
    engine::Handle<engine::BehaviorTree> tree = engine::Node::Create("Tree")->Add<engine::BehaviorTree>();

private:
    int trees_ = 0;
};

}  // namespace test
