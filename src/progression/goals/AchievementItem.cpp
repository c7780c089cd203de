/*
 * Fills the row of an achievement and animates its reward icons. The row keeps a pointer to the
 * achievement and reads it again later, so a claim first advances the achievement and then calls
 * AfterReward. Icons fly to their target directly or by way of a gathering point, in the same
 * total time.
 */
#include "progression/goals/AchievementItem.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/effects/LerpPointPath.h"
#include "progression/goals/AchievementBean.h"
#include "progression/goals/TransferTool.h"

namespace spades {

REGISTER_COMPONENT(AchievementItem);

namespace {

// To either side of the screen's middle.
constexpr float kGatherSpread = 288;
// The icon that is the last to reach the gathering point.
constexpr int kLastIcon = 4;

}  // namespace

Handle<AchievementItem> AchievementItem::Create(NodeRef parent) {
    return Prefab("Prefabs/AchievementItem").Instantiate(parent)->Get<AchievementItem>();
}

void AchievementItem::Load(const Fields& fields) {
    GoalItem::Load(fields);
    fields.Require("claimButton", claimButton_);
    fields.Require("claimImage", claimImage_);
    fields.Require("lockObject", lockObject_);
    fields.Require("levelText", levelText_);
}

// The achievement must outlive the row's use of it and stay at its address. The claim button and
// the lock exclude each other, depending on the player's level.
void AchievementItem::SetItem(const AchievementBean& achievement, std::function<void()> btnAction) {
    myAchievementBean_ = &achievement;
    ShowPhase();
    lineImage_->SetFill(achievement.GetRatio());
    levelText_->Set(Format("LV.{0}", achievement.unlockLevel));
    claimButton_->GetNode().SetActive(achievement.HasUnlocked());
    lockObject_->SetActive(!achievement.HasUnlocked());
    if (btnAction) claimButton_->onClick.Subscribe(this, std::move(btnAction));
    RevertAnimeItem();
}

// Leaves the bar alone, so that SetItem can set it at once and AfterReward can move it gradually.
void AchievementItem::ShowPhase() {
    const AchievementBean& bean = *myAchievementBean_;
    const GoalRule& rule = *RuleOf(bean.taskType);
    // A description that begins in the singular has a second text for the later phases.
    const std::string key = Format("{0}{1}", rule.name, rule.target == 1 && bean.phase > 1 ? "_2" : "");
    ShowTexts(Format(TransferTool::GetStringByKey(key), bean.GetTarget()), bean.GetRewardExp(), bean.curProgress,
              bean.GetTarget());
    // A row that is unlocked but incomplete keeps its button, without effect and without the claim
    // look.
    claimButton_->SetInteractable(bean.HasComplete());
    claimImage_->SetEnabled(bean.HasComplete());
}

void AchievementItem::RewardAnime(Handle<Node> target) {
    LiftIcons(target);
    const std::vector<Vec3> path = LerpPointPath::CalMovePath(IconsPosition(), target->WorldPosition());
    Fly([&](Handle<Node> icon, int) { return tween::Path(icon, path, kFlightTime); });
}

void AchievementItem::RewardAnime(Handle<Node> target, float flagY) {
    // Icons that start above the line have no need to gather.
    if (IconsPosition().y > flagY) return RewardAnime(target);
    // Drawn once for the whole flight, so that the icons meet at one point.
    const Vec3 flag{Random().Range(-kGatherSpread, kGatherSpread), flagY, 0};
    const std::vector<Vec3> toFlag = LerpPointPath::CalMovePath(IconsPosition(), flag);
    const std::vector<Vec3> toTarget = LerpPointPath::CalMovePath(flag, target->WorldPosition());
    Fly([&](Handle<Node> icon, int index) -> Tween {
        // The ranges do not overlap, so this icon arrives after the others. What it spends on the
        // way there is taken off the second leg: 0.6 seconds leave kFlightTime - 0.6. The flight
        // time therefore has to be longer than 0.7.
        const float approach = index == kLastIcon ? Random().Range(0.55f, 0.7f) : Random().Range(0.1f, 0.5f);
        TweenSequence way = tween::Sequence().Then(tween::Path(icon, toFlag, approach));
        // Runs after this method has returned, hence the copied target. The icons are lifted only
        // when the last one has arrived.
        if (index == kLastIcon) way.Call([this, target] { LiftIcons(target); });
        return way.Then(tween::Path(icon, toTarget, kFlightTime - approach));
    });
}

void AchievementItem::AfterReward() {
    // The bar moves first and the texts follow. With a base of 5 claimed at 5, it sinks from full
    // to 5 / 15, a third, before the new target is shown.
    tween::Fill(lineImage_, myAchievementBean_->GetRatio(), 0.4f).OnComplete([this] { ShowPhase(); });
}

}  // namespace spades
