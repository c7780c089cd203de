/*
 * Draws one avatar cell as locked, unlocked or in use, and passes its clicks on to RankModule.
 * InitItemState settles the ad button, the mask and the fills; SetUnlockedState and SetUseState
 * change only the state and the ring. The ring marks the avatar in use in a different way for each
 * theme.
 */
#include "progression/profile/HeadIconItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "progression/profile/RankModule.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

REGISTER_COMPONENT(HeadIconItem);

void HeadIconItem::Load(const Fields& fields) {
    fields.Require("itemIndex", itemIndex);
    fields.Require("adBtnObj", adBtnObj_);
    fields.Require("headMask", headMask_);
    fields.Require("headMaskImage", headMaskImage_);
    fields.Require("ringProgressImage", ringProgressImage_);
    fields.Read("ringSprite", ringSprite_);
    Expose("OnADBtnClick", &HeadIconItem::OnADBtnClick);
    Expose("OnHeadMaskClick", &HeadIconItem::OnHeadMaskClick);
    Expose("OnHeadIconClick", &HeadIconItem::OnHeadIconClick);
}

// Progress of 1 or more means unlocked. This never yields Used, so the avatar in use needs
// SetUseState afterwards.
void HeadIconItem::InitItemState(float unLockProgress) {
    const bool locked = unLockProgress < 1;
    SetState(locked ? HeadIconState::Locked : HeadIconState::Unlocked);
    adBtnObj_->SetActive(locked);
    headMask_->SetActive(locked);
    if (GameThemeStrategy::Get().isNewThemeUser) {
        InitItemState_NewTheme();
    } else {
        InitItemState_Normal(unLockProgress);
    }
}

// Ring and mask are complements: progress 0.25 fills the ring to 0.25 and the mask to 0.75.
void HeadIconItem::InitItemState_Normal(float unLockProgress) {
    ringProgressImage_->SetFill(unLockProgress);
    headMaskImage_->SetFill(1 - unLockProgress);
}

void HeadIconItem::InitItemState_NewTheme() {
    headMaskImage_->SetFill(1);
}

void HeadIconItem::SetState(HeadIconState state) {
    myState = state;
    const bool used = state == HeadIconState::Used;
    // The new theme shows the ring for the avatar in use alone; the other swaps its sprite, with
    // entry 0 for locked and unlocked alike.
    if (GameThemeStrategy::Get().isNewThemeUser) {
        ringProgressImage_->GetNode().SetActive(used);
    } else {
        ringProgressImage_->SetSprite(ringSprite_[used ? 1 : 0]);
    }
}

void HeadIconItem::OnADBtnClick() {
    GetNode().GetInParents<RankModule>()->OfferAvatarVideo(itemIndex);
}

void HeadIconItem::OnHeadMaskClick() {
    RankModule::ShowAdTips();
}

void HeadIconItem::OnHeadIconClick() {
    // A locked avatar must not be chosen, so its click gives the same tips as the mask.
    if (myState == HeadIconState::Locked) return RankModule::ShowAdTips();
    GetNode().GetInParents<RankModule>()->ChooseAvatar(itemIndex);
}

}  // namespace spades
