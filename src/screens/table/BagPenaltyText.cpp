/*
 * Shows a number, then flies it to the score of the side that playerId belongs to. The whole run
 * takes 1.4 s: one second to fade in, then 0.4 s of flight while it dims to 0.4. At the end the
 * node goes and the caller is told.
 */
#include "screens/table/BagPenaltyText.h"

#include "core/rules/GameConstThisGame.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(BagPenaltyText);

void BagPenaltyText::Load(const Fields& fields) {
    fields.Require("nilText", nilText_);
    fields.Require("myCanvasGroup", myCanvasGroup_);
}

void BagPenaltyText::InitAndShowAnime(int point, int playerId, std::function<void()> callBack) {
    constexpr Vec2 kBelowTeamScore{0, -40};
    constexpr float kFlightTime = 0.4f;
    nilText_->Set(point);

    const GameMode mode = GameConstThisGame::Get().gameMode;
    const Handle<Text> score = BannerStrategy::FindGameModule()->ScoreText(SideOf(playerId, mode));
    // As a child of the score, the node can aim at an offset from it, so the parent must be set
    // before the flight is built. Without teams the node keeps its parent and flies to the score's
    // world position.
    if (IsTeamMode(mode)) GetNode().SetParent(score);
    const Tween flight = IsTeamMode(mode) ? tween::MoveAnchored(this, kBelowTeamScore, kFlightTime)
                                          : tween::Move(this, score->GetNode().WorldPosition(), kFlightTime);
    tween::Sequence(this)
        .Then(tween::Fade(myCanvasGroup_, 1, 1))
        .Then(flight)
        .With(tween::Fade(myCanvasGroup_, 0.4f, kFlightTime))
        .OnEnd([this, callBack = std::move(callBack)] {
            GetNode().Destroy();
            // The callback is optional, and calling an empty std::function would throw.
            if (callBack) callBack();
        });
}

}  // namespace spades
