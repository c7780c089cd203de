/*
 * Fills and animates the row of one daily task. SetItem writes the whole state of the task into
 * the row, so a row can be refilled for as long as it lives. RewardAnime then plays the claim on
 * top of it: it lifts the icons, starts the done mark as a routine of its own and returns the
 * flight for the caller to tag or complete.
 */
#include "progression/goals/DailyTaskItem.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIView.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/SpriteManger.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/DailyTaskBean.h"
#include "progression/goals/TransferTool.h"

namespace spades {

REGISTER_COMPONENT(DailyTaskItem);

Handle<DailyTaskItem> DailyTaskItem::Create(NodeRef parent) {
    return Prefab("Prefabs/DailyTaskItem").Instantiate(parent)->Get<DailyTaskItem>();
}

void DailyTaskItem::Load(const Fields& fields) {
    GoalItem::Load(fields);
    fields.Require("completeUiView", completeUiView_);
    fields.Require("cardFaceRewardObj", cardFaceRewardObj_);
    fields.Require("rewardCardFaceIcon", rewardCardFaceIcon_);
}

void DailyTaskItem::SetItem(const DailyTaskBean& task) {
    ShowTexts(TransferTool::GetStringByKey(task.ToString()), task.rewardExp, task.curProgress, task.target);
    // The division is done in float, since integers would give 0 for an unfinished task: 3 of 4
    // fills 0.75.
    lineImage_->SetFill(static_cast<float>(task.curProgress) / static_cast<float>(task.target));
    completeUiView_->GetNode().SetActive(task.hasReward);
    ShowCardFaceReward(task);
    RevertAnimeItem();
}

// The set of which the task has won a face, or is going to.
void DailyTaskItem::ShowCardFaceReward(const DailyTaskBean& task) {
    const auto collection = CollectCardFaceManager::Instance();
    const int running = collection->IsCollecting() ? collection->curCollectIndex() : DailyTaskBean::kNoCardFace;
    // A claimed task shows the set stored with it, whatever collection runs now. An unclaimed one
    // shows the running set, or no reward when nothing is being collected.
    const int set = task.hasReward ? task.collectIndex : running;
    cardFaceRewardObj_->SetActive(set != DailyTaskBean::kNoCardFace);
    if (cardFaceRewardObj_->IsActive()) rewardCardFaceIcon_->SetSprite(SpriteManger::GetCardFaceSprite("s14", set));
}

TweenSequence DailyTaskItem::RewardAnime(Handle<Node> target) {
    LiftIcons(target);
    StartRoutine(ShowDoneMark());
    return Fly([&](Handle<Node> icon, int) { return tween::Move(icon, target->WorldPosition(), kFlightTime); });
}

Routine DailyTaskItem::ShowDoneMark() {
    completeUiView_->SetNotVisible();
    completeUiView_->Group()->SetAlpha(0);
    co_await NextFrame();
    completeUiView_->Group()->SetAlpha(1);
    completeUiView_->Show();
}

}  // namespace spades
