#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/timing/DelayManager.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace spades {

class PlayerInfo;

// The happy or sad bubble over a seat. It starts by itself and removes itself.
// Fields: myCanvasGroup (transparent at first), bubbleImage, emotionImage, bubleSprite (one per seat).
class EmotionAnimation : public Component {
public:
    // Set it in the frame in which the bubble is created.
    Handle<PlayerInfo> playerInfo;

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;

private:
    void PlaceAtSeat(int seat);
    void Bounce();
    void Remove();

    Handle<CanvasGroup> myCanvasGroup_;
    Handle<Image> bubbleImage_;
    Handle<Image> emotionImage_;
    std::array<Sprite, 4> bubleSprite_;
    DelayFun forceKill_;
};

}  // namespace spades
