#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class Text;
}

namespace spades {

// One step of a score count: a small number that flies to its parent's centre and removes itself.
// Fields: stepText.
class FlyText : public Component {
public:
    // The font sizes that a count leaves.
    static constexpr float kFinalFromSize = 50;
    static constexpr float kFinalToSize = 70;

    // On arrival toText shows `point` and grows, while fromText shrinks.
    TweenSequence FlyAnime(Handle<Text> fromText, Handle<Text> toText, int point, int step, bool last,
                           std::function<void()> onComplete = {});

protected:
    void Load(const Fields& fields) override;

private:
    Handle<Text> stepText_;
};

}  // namespace spades
