// The leaf that ends every decision.

#include "ai/library/nodes/BaseAction.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Vantrel::Exp::AI {

namespace {

// Hands the host one of the cards that the filters have left.
class RandomAvailableCard : public BaseAction {
    TaskStatus OnUpdate() override {
        const CardPtrs cards = Cards().AvailableCards();
        engine::Log("[AI]可出牌数量：{0}", cards.size());
        if (cards.empty()) return TaskStatus::Failure;
        Manager().AIResult(cards[engine::Random().Below(static_cast<int>(cards.size()))]);
        return TaskStatus::Success;
    }
};
REGISTER_TASK(RandomAvailableCard);

}  // namespace

}  // namespace Vantrel::Exp::AI
