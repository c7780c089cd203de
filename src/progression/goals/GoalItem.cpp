/*
 * Fills in the row's texts, then flies its reward icons out and puts them back. Fly builds one
 * sequence for all icons and keeps it in flight_, so that a second Fly or an early RevertAnimeItem
 * can stop the one still running. Load has to bind the nodes before the other methods use them.
 */
#include "progression/goals/GoalItem.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace spades {

namespace {

constexpr float kIconInterval = 0.1f;
constexpr float kReturnTime = 1.2f;

}  // namespace

void GoalItem::Load(const Fields& fields) {
    fields.Require("taskTypeText", taskTypeText_);
    fields.Require("rewardText", rewardText_);
    fields.Require("progressText", progressText_);
    fields.Require("lineImage", lineImage_);
    fields.Require("animeRect", animeRect_);
    fields.Require("animeExpGroup", animeExpGroup_);
    fields.Require("parent", parent_);
}

void GoalItem::ShowTexts(std::string description, int reward, int progress, int target) {
    taskTypeText_->Set(std::move(description));
    rewardText_->Set(reward);
    progressText_->Set(Format("{0} / {1}", progress, target));
}

TweenSequence GoalItem::Fly(const std::function<Tween(Handle<Node>, int)>& move) {
    flight_.Kill();
    TweenSequence flight = tween::Sequence(this);
    for (int i = 0; i < std::ssize(animeRect_); ++i) {
        const Handle<Node> icon = animeRect_[i];
        const float start = kIconInterval * static_cast<float>(i);
        flight.At(start, tween::Scale(icon, 1.5f, kFlightTime / 2))
            .At(start + kFlightTime / 2, tween::Scale(icon, 0.8f, kFlightTime / 2))
            .At(start, move(icon, i));
    }
    // Icon i lands at 0.1 * i + 0.8 seconds, so a fifth icon lands exactly at 1.2. With more
    // icons, raise kReturnTime too, since the callback ends flights still under way.
    flight.CallAt(kReturnTime, [this] { RevertAnimeItem(); });
    flight_ = flight;
    return flight;
}

void GoalItem::RevertAnimeItem() {
    // Stopped first, or a running tween would move the icons again after the reset below.
    flight_.Kill();
    animeExpGroup_->SetParent(parent_, Keep::LocalValues);
    animeExpGroup_->SetAnchoredPosition({0, 0});
    animeExpGroup_->SetScale(1);
    for (const Handle<Node>& icon : animeRect_) {
        icon->SetScale(1);
        icon->SetAnchoredPosition({0, 0});
    }
}

}  // namespace spades
