#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
}

namespace spades {

// Sparks that fly into the table's experience bar. LvlUp follows them after a level-up; otherwise they end the round.
// Fields: lightArray.
class GetExpSmall : public Component {
protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Finish();

    std::vector<Handle<Image>> lightArray_;
    Tween expAnimeSeq_;
    Tween lastAnimeSeq_;
};

}  // namespace spades
