#pragma once

#include "ai/GameImpl.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace Vantrel::Exp::AI::Example {

// Lets the library bid and play all four seats: Return deals, Space plays a card or collects the trick.
// Fields, four text nodes each, in Player order: playerCardsText, playerOutputText, playerGainText, playerBidText.
class AITest : public engine::Component {
public:
    void NewGame();
    void Step();

protected:
    void Load(const engine::Fields& fields) override;
    void OnStart() override { NewGame(); }
    void OnUpdate() override;

private:
    using Texts = ByPlayer<engine::Handle<engine::Text>>;

    void PlayCard();
    void AIResultHandle(const CardPtr& card);
    void FinishTrick();
    void Show() const;

    Texts playerCardsText_;
    Texts playerOutputText_;
    Texts playerGainText_;
    Texts playerBidText_;
    std::shared_ptr<GameImpl> game_;
    // Cards played to the trick.
    int stepCount_ = 0;
};

}  // namespace Vantrel::Exp::AI::Example
