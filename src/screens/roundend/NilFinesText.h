#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace spades {

// The price of a broken nil, shown over the seat's nil flag. It removes itself.
// Fields: nilText, myCanvasGroup, targetPos.
class NilFinesText : public Component {
public:
    void InitAndShowAnime(int point, int seat, std::function<void()> action = {});

protected:
    void Load(const Fields& fields) override;

private:
    Handle<Text> nilText_;
    Handle<CanvasGroup> myCanvasGroup_;
    Vec2 targetPos_{0, 40};
};

}  // namespace spades
