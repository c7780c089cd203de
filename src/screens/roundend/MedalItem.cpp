/*
 * Keeps the figures of one medal and draws its text, colour and picture from them. InitMedalState
 * stores and redraws at once, whereas CopyItem only stores and leaves both medals transparent. A
 * copy therefore needs ResetItem to redraw it and Revert to make it visible and touchable again.
 */
#include "screens/roundend/MedalItem.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundManager.h"

namespace spades {

REGISTER_COMPONENT(MedalItem);

void MedalItem::Load(const Fields& fields) {
    fields.Require("myCanvasGroup", myCanvasGroup_);
    fields.Require("medalText", medalText_);
    fields.Require("medalImage", medalImage_);
    fields.Require("medalSprites", medalSprites_);
    Expose("OnMedalClick", &MedalItem::OnMedalClick);
}

void MedalItem::InitMedalState(State state) {
    state_ = state;
    Refresh();
}

void MedalItem::CopyItem(const MedalItem& other) {
    state_ = other.state_;
    other.myCanvasGroup_->SetAlpha(0);
    myCanvasGroup_->SetAlpha(0);
    // Only this medal stops blocking raycasts; the other one just turns transparent.
    myCanvasGroup_->SetBlocksRaycasts(false);
}

void MedalItem::ResetItem() {
    CentreText();
    Refresh();
}

void MedalItem::Revert() {
    GetNode().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    GetNode().SetAnchoredPosition({0, 0});
    myCanvasGroup_->SetAlpha(1);
    myCanvasGroup_->SetBlocksRaycasts(true);
    CentreText();
}

void MedalItem::Refresh() {
    // Reaching the goal exactly is enough: 5/5 is gold and 4/5 silver. A goal of 0 is gold from
    // the start.
    const bool gold = state_.getNum >= state_.goalNum;
    medalText_->Set(Format("{0}/{1}", state_.getNum, state_.goalNum));
    medalText_->SetColor(gold ? goldTextColor : sliverTextColor);
    medalImage_->SetSprite(medalSprites_[gold ? 0 : 1]);
}

void MedalItem::CentreText() {
    medalText_->GetNode().SetScale(1.f);
    medalText_->GetNode().SetAnchoredPosition({0, 0});
}

void MedalItem::OnMedalClick() {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
}

}  // namespace spades
