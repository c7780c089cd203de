/*
 * Presents the end of a game, won or lost, and then hands over to the score board. Opening picks
 * the pictures for the outcome, starts their endless animations and sets a timer that closes the
 * view. Closing fades the mask, loads the score board and only then runs Finish, which clears the
 * totals and stops the animations.
 */
#include "screens/roundend/EndGameModule.h"

#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/timing/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "screens/roundend/ParticleManager.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(EndGameModule);

void EndGameModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("bgMaskImage", bgMaskImage_);
    fields.Require("eyeImage", eyeImage_);
    fields.Require("eyeSprites", eyeSprites_);
    fields.Require("fireImage", fireImage_);
    fields.Require("fireSprites", fireSprites_);
    fields.Require("lightRect", lightRect_);
    fields.Require("Startposition", startPosition_);
    fields.Require("endposition", endPosition_);
    fields.Require("leftTearImage", tears_[0]);
    fields.Require("righTearImage", tears_[1]);
    fields.Require("tearSprites", tearSprites_);
    fields.Require("centerSprites", centerSprites_);
    Expose("ClickEmpty", &EndGameModule::ClickEmpty);
    Expose("PLayParticle", &EndGameModule::PLayParticle);
}

void EndGameModule::OpenModuleView() {
    isCloseAnimePlaying_ = false;
    if (!GameConstThisGame::IsTeamGame()) GameConst::SetGameRule(GameMode::Solo, GameRule::Normal);
    bgMaskImage_->SetColor(kBlack.WithAlpha(0));
    ShowOutcome(GameController::GetInstance().playerWin);
    BannerStrategy::FindGameModule()->roundIdNeedReturnZero = true;
    UIModuleBase::OpenModuleView();
    // The handle is kept so that a close which comes before the 3.5 seconds are up can stop the
    // timer.
    closeDelayFun_ = DelayManager::DelayCallBack(3.5f, [this] { CloseThisView(); });
}

void EndGameModule::ShowOutcome(bool won) {
    FindWidget("CenterImage#")->Image().SetSprite(centerSprites_[won ? 0 : 1]);
    for (const char* name : {"Congratulation#", "WinImage#"}) FindWidget(name)->SetActive(won);
    for (const char* name : {"OneMore#", "LoseImage#"}) FindWidget(name)->SetActive(!won);
    for (const Handle<Image>& picture : {fireImage_, eyeImage_}) picture->GetNode().SetActive(won);
    for (const Handle<Image>& tear : tears_) tear->GetNode().SetActive(!won);
    // An earlier showing may have been cut off in mid-sweep, so the light is put back first.
    lightRect_->SetAnchoredPosition(startPosition_);
    if (!won) {
        Cry(tears_[0], 0);
        Cry(tears_[1], 0.2f);
        return;
    }
    StartRoutine(Flipbook());
    tween::Sequence(this)
        .Then(tween::MoveAnchored(lightRect_, endPosition_, 1.2f))
        .Call([this] { lightRect_->SetAnchoredPosition(startPosition_); })
        .Wait(2)
        .Loops(tween::kForever);
}

Routine EndGameModule::Flipbook() {
    for (std::size_t page = 0;; ++page) {
        // The page number runs on without end, and each picture takes the remainder by its own
        // count, so the two lists may differ in length.
        fireImage_->SetSprite(fireSprites_[page % fireSprites_.size()]);
        eyeImage_->SetSprite(eyeSprites_[page % eyeSprites_.size()]);
        co_await NextFrame();
        co_await Wait(0.12f);
    }
}

void EndGameModule::Cry(Handle<Image> tear, float delay) {
    constexpr float kStep = 0.8f;
    const auto showAs = [this, tear](int shape) {
        tear->SetSprite(tearSprites_[shape]);
        tear->SetNativeSize();
        tear->GetNode().SetScale(1.f);
    };
    // Serves both as the starting state and as the reset before the next round. It undoes the
    // fall, the 1.8 stretch and the second shape, without which the tear would begin where it last
    // ended.
    const auto wellUp = [=] {
        showAs(0);
        tear->SetColor(kWhite.WithAlpha(0));
        tear->GetNode().SetAnchoredPosition({0, 0});
    };
    wellUp();
    // One round is a fade in, a fall with a stretch, and a fade out in the second shape, 0.8
    // seconds each, then a pause of 1 second: 3.4 in all. The second tear gets a delay of 0.2, so
    // the two don't move in step.
    tween::Sequence(this)
        .Then(tween::Fade(tear, 1, kStep))
        .Then(tween::MoveAnchoredY(tear, -116, kStep).Ease(Ease::InCubic))
        .With(tween::ScaleY(tear, 1.8f, kStep))
        .Call([=] { showAs(1); })
        .Then(tween::Fade(tear, 0, kStep))
        .Call(wellUp)
        .Wait(1)
        .Delay(delay)
        .Loops(tween::kForever);
}

void EndGameModule::PLayParticle() {
    ParticleManager::Instance()->PlayEndGameEffect(GameController::GetInstance().playerWin);
}

void EndGameModule::CloseThisView() {
    // Sets the flag and tests its old value in one step, so a second call during the fade does
    // nothing and the score board is loaded once. OpenModuleView clears the flag for the next
    // game.
    if (std::exchange(isCloseAnimePlaying_, true)) return;
    closeDelayFun_.Stop();
    CloseModuleViewAnime();
    tween::Fade(bgMaskImage_, 0, 0.8f).OnComplete([this] {
        UIManager::GetInstance().LoadModule("PointModule", CanvasType::UICanvas);
        Finish();
    });
}

// Only now are the totals cleared: the score board has judged the game by them.
void EndGameModule::Finish() {
    GameController& game = GameController::GetInstance();
    game.totals = {};
    // The sequences loop forever and would go on working on the hidden view if they were not ended
    // here.
    tween::KillTagged(this);
    ParticleManager::Instance()->CloseEndGameEffect(game.playerWin);
    GetNode().SetActive(false);
}

}  // namespace spades
