#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace engine {
class Image;
}

namespace spades {

enum class HeadIconState { Locked, Unlocked, Used };

// One avatar in the profile's avatar view. The template lists the cells in index order.
// Fields: itemIndex, adBtnObj, headMask, headMaskImage, ringProgressImage, ringSprite (normal, in use).
// Handlers: OnADBtnClick, OnHeadMaskClick, OnHeadIconClick.
class HeadIconItem : public Component {
public:
    HeadIconState myState = HeadIconState::Locked;
    int itemIndex = 0;

    void InitItemState(float unLockProgress);
    void SetUnlockedState() { SetState(HeadIconState::Unlocked); }
    void SetUseState() { SetState(HeadIconState::Used); }

protected:
    void Load(const Fields& fields) override;

private:
    void InitItemState_Normal(float unLockProgress);
    void InitItemState_NewTheme();
    void SetState(HeadIconState state);
    void OnADBtnClick();
    void OnHeadMaskClick();
    void OnHeadIconClick();

    Handle<Node> adBtnObj_;
    Handle<Node> headMask_;
    Handle<Image> headMaskImage_;
    Handle<Image> ringProgressImage_;
    std::array<Sprite, 2> ringSprite_;
};

}  // namespace spades
