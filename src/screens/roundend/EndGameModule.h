#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "framework/timing/DelayManager.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

// A splash for a won or lost game, which hands over to the score board.
// Fields: bgMaskImage; eyeImage, eyeSprites, fireImage, fireSprites (the win's flipbooks); lightRect, Startposition,
// endposition; leftTearImage, righTearImage, tearSprites (the drop, and stretched); centerSprites (win, loss).
// Handlers: ClickEmpty, PLayParticle.
class EndGameModule : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;

protected:
    void Load(const Fields& fields) override;

private:
    void ShowOutcome(bool won);
    void Finish();
    Routine Flipbook();
    void Cry(Handle<Image> tear, float delay);
    void ClickEmpty() { CloseThisView(); }
    void PLayParticle();

    Handle<Image> bgMaskImage_;
    Handle<Image> eyeImage_;
    Handle<Image> fireImage_;
    std::vector<Sprite> eyeSprites_;
    std::vector<Sprite> fireSprites_;
    Handle<Node> lightRect_;
    Vec2 startPosition_{0};
    Vec2 endPosition_{0};
    std::array<Handle<Image>, 2> tears_;
    std::array<Sprite, 2> tearSprites_;
    std::array<Sprite, 2> centerSprites_;

    DelayFun closeDelayFun_;
    bool isCloseAnimePlaying_ = false;
};

}  // namespace spades
