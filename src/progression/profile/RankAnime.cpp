/*
 * Makes the badge for the player's rank and animates a star won or lost and the change from one
 * badge to another. A badge takes its star count from PlayerRank when it is created, and later
 * changes there do not reach it. AddStartAnime and RemoveStartAnime therefore start from the old
 * count, while RankUpAnime needs the new rank to be set beforehand.
 */
#include "progression/profile/RankAnime.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "progression/profile/PlayerRank.h"

namespace spades {

REGISTER_COMPONENT(RankAnime);

namespace {

constexpr float kBadgeScale = 1.8f;
constexpr float kStepTime = 0.5f;

}  // namespace

Handle<RankAnime> RankAnime::Create(NodeRef parent) {
    const Handle<Node> badge = Spawn(kRankTiers[PlayerRank::GetRankIndex()].key, parent);
    // ClearAllRankObj destroys only the badges listed here.
    PlayerRank::Get().rankObjList.push_back(badge);
    return badge->Get<RankAnime>();
}

Handle<RankAnime> RankAnime::CreateInRankArea() {
    return Create(scene::FindWithTag("RankArea"));
}

void RankAnime::Load(const Fields& fields) {
    fields.Require("lightImageArray", lightImageArray_);
    fields.Require("rankNameText", rankNameText_);
    fields.Require("myCanvasGroup", myCanvasGroup_);
}

void RankAnime::OnCreate() {
    starsCounts_ = PlayerRank::Get().stars;
}

void RankAnime::InitRankStateWithoutAnime() {
    // Three stars light images 0 to 2. The colour is set as well, because the images start clear
    // and not just disabled.
    for (int i = 0; i < starsCounts_; ++i) {
        lightImageArray_.at(i)->SetEnabled(true);
        lightImageArray_[i]->SetColor(kWhite);
    }
    rankNameText_->Set(PlayerRank::GetRankName());
    GetNode().SetScale(kBadgeScale);
}

void RankAnime::InitRankState() {
    InitRankStateWithoutAnime();
    AppearAnime();
}

void RankAnime::AppearAnime() {
    GetNode().SetScale(0.f);
    tween::Scale(this, kBadgeScale, kStepTime).Ease(Ease::OutBack);
}

Handle<Image> RankAnime::PunchStar(int index) {
    const Handle<Image> star = lightImageArray_.at(index);
    star->SetEnabled(true);
    // The delay lets a new star fade in before it is punched.
    tween::PunchScale(star, Vec3(0.3f), 1.5f, 4, 0.5f).Delay(kStepTime);
    return star;
}

void RankAnime::AddStartAnime() {
    Log("AddStartAnime");
    // The count is also the index of the next star: with 2 lit, image 2 is added. The clamp keeps
    // a full badge on its last image.
    starsCounts_ = std::clamp(starsCounts_, 0, static_cast<int>(lightImageArray_.size()) - 1);
    tween::Fade(PunchStar(starsCounts_), 1, kStepTime);
}

void RankAnime::RemoveStartAnime() {
    // Needs at least one star: with none, the index -1 makes at() throw.
    const Handle<Image> star = PunchStar(starsCounts_ - 1);
    // Below kFirstRankAtStake the star is punched but stays lit.
    if (PlayerRank::Get().rank >= kFirstRankAtStake) tween::Fade(star, 0, 0.25f).Delay(1.5f);
}

void RankAnime::RankUpAnime() {
    Log("RankUpAnime");
    const Handle<RankAnime> next = CreateInRankArea();
    // The old badge only fades and moves away; it remains in rankObjList until ClearAllRankObj.
    CurrentRankDisappear();
    next->InitRankState();
    next->NextRankAppearAnime();
}

void RankAnime::CurrentRankDisappear() {
    tween::Fade(myCanvasGroup_, 0, kStepTime);
    // Goes to y -180 while the next badge comes from 180 to 0 in the same time, so the two travel
    // together.
    tween::MoveAnchoredY(this, -nextRankPos.y, kStepTime);
}

void RankAnime::NextRankAppearAnime() {
    GetNode().SetAnchoredPosition(nextRankPos);
    GetNode().SetScale(kBadgeScale);
    myCanvasGroup_->SetAlpha(0);
    tween::Fade(myCanvasGroup_, 1, kStepTime);
    tween::MoveAnchoredY(this, 0, kStepTime).Ease(Ease::OutBack);
}

}  // namespace spades
