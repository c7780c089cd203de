#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/timing/DelayManager.h"

namespace engine {
class Image;
class UIView;
}  // namespace engine

namespace spades {

// A plainer spades-broken banner: a spade that cracks in two.
// Fields: viewList; brokenImage; leftImage; rightImage; brokenSprites (the two halves).
class SpadesBrokenAnima : public Component {
public:
    void ChangeImage();
    void FadeAnime();
    void OnFadeFinish();

private:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Handle<UIView>> viewList_;
    Handle<Image> brokenImage_;
    Handle<Image> leftImage_;
    Handle<Image> rightImage_;
    std::array<Sprite, 2> brokenSprites_;
    DelayFun delayFun_;
};

}  // namespace spades
