#pragma once

#include "engine/tween/Tweens.h"
#include "framework/Prelude.h"

namespace spades {

// Rays that spring up behind a prize and then turn for ever. Only the last light shown turns.
class TurningLight {
public:
    void Show(NodeRef light) {
        light->SetActive(true);
        light->SetScale(0.5f);
        tween::Scale(light, 1.f, 0.4f).Ease(Ease::OutBack);
        Stop();
        lightSeq_ = tween::RotateBy(light, {0, 0, -360}, 10).Ease(Ease::Linear).Loops(tween::kForever);
    }
    void Stop() const { lightSeq_.Kill(); }

private:
    Tween lightSeq_;
};

}  // namespace spades
