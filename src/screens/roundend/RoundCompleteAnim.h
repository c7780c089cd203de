#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
}

namespace spades {

// The "FINISHED" banner, the first of three effects that end a round on the table itself. GetExpSmall follows it.
// Fields: finisheImage.
class RoundCompleteAnim : public Component {
protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Handle<Image> finisheImage_;
    Tween animeSeq_;
};

}  // namespace spades
