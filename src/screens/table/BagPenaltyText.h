#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace spades {

// A number that appears, flies to a side's score and removes itself.
// Fields: nilText, myCanvasGroup.
class BagPenaltyText : public Component {
public:
    void InitAndShowAnime(int point, int playerId, std::function<void()> callBack = {});

protected:
    void Load(const Fields& fields) override;

private:
    Handle<Text> nilText_;
    Handle<CanvasGroup> myCanvasGroup_;
};

}  // namespace spades
