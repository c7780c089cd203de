/*
 * Sets up the score board, starts its animations, commits and logs the round, and later closes the
 * board again. OpenModuleView prepares the layout, pictures, totals and nil marks before the
 * animations begin. CloseThisView first skips what is still running, then goes on only if the
 * buttons are usable; the final hand-back waits until the mask has faded. The mask and the light
 * on the button run under tags of their own, apart from the board's skippable tweens.
 */
#include "screens/roundend/PointModule.h"

#include "core/flow/AnimationManager.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/ModeKey.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIView.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/timing/DelayManager.h"
#include "framework/timing/TimerManager.h"
#include "screens/roundend/ConfettiItem.h"
#include "screens/roundend/ParticleManager.h"
#include "services/analytics/FireBaseLogManger.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/ShuffleStrategy.h"

namespace spades {

REGISTER_COMPONENT(PointModule);

namespace {

constexpr float kOpenMaskAlpha = 0.72f;
// The mask starts from this alpha on opening and returns to it on closing, so it does not fade
// from or to nothing.
constexpr float kClosedMaskAlpha = 0.44f;

}  // namespace

void PointModule::Load(const Fields& fields) {
    ScoreBoard::Load(fields);
    fields.Require("ConfettiItemList", confettiItemList_);
    fields.Require("nilUiView", nilUiView_);
    fields.Require("soloNilUiView", soloNilUiView_);
    fields.Require("winUIView", winUIView_);
    fields.Require("loseUIView", loseUIView_);
    fields.Require("progresSprites", progresSprites_);
    fields.Require("nilSprite", nilSprite_);
    fields.Require("bgMaskImage", bgMaskImage_);
    fields.Require("winParticle", winParticle_);
    fields.Require("dropEndParticle", dropEndParticle_);
    fields.Read("startPosition", startPosition_);
    fields.Read("endPosition", endPosition_);
    Expose("SkipAnim", &PointModule::SkipAnim);
}

void PointModule::OpenModuleView() {
    ReadRound();
    // The board can be opened again, so a skip from an earlier showing must be forgotten before
    // AppearAnime starts.
    isSkipAnim_ = false;
    SetUpLayout();
    SetUpPictures();
    SetUpTotals();
    for (int seat = 0; seat < kSeatCount; ++seat) SetUpNilMark(seat);
    AppearAnime();
    LightAnime();
    CommitRound();
    LogResult();
}

void PointModule::SetUpLayout() {
    constexpr Vec2 kTeamSize{1080, 890};
    constexpr Vec2 kSoloSize{1080, 1135};
    const bool teams = IsTeamGame();
    bgMaskImage_->SetAlpha(kClosedMaskAlpha);
    // A sequence of the mask's own, so that a skip leaves it alone and the close can end it.
    tween::Sequence(bgMaskImage_).Then(tween::Fade(bgMaskImage_, kOpenMaskAlpha, 0.3f));

    FindWidget("BtnGroup#")->MyCanvasGroup().SetAlpha(gameEnd ? 0 : 1);
    SetButtonsUsable(!gameEnd);
    for (const char* name : {"WinPos#", "WinImage#", "LosePos#"}) FindWidget(name)->SetActive(false);
    for (const char* name : {"MultiPanel#", "NextRound#"}) FindWidget(name)->SetActive(teams);
    for (const char* name : {"SoloPanel#", "SoloNextRound#"}) FindWidget(name)->SetActive(!teams);
    FindWidget("DialogPanel#")->GetNode().SetSize(teams ? kTeamSize : kSoloSize);
    ClearPointTexts();
    FindWidget("GoalText#")->Text().Set(Tr(teams ? "TeamGoalContent" : "GoalContent", GetGoalPoint().first));
    for (const Handle<ConfettiItem>& item : confettiItemList_) {
        item->Stop();
        item->InitItem();
    }
}

void PointModule::SetUpPictures() {
    constexpr float kLabelWidth = 340;
    Image& title = FindWidget("PointTitleImage#")->Image();
    SetLanguagePicture(title, ModeKey(GameConstThisGame::Get().gameMode));
    title.GetNode().SetAnchoredPosition({0, LanguageService::Instance().IsLanguage(LanguageType::BD) ? -50 : -80});
    SetLanguagePicture(LayoutWidget("NextImage#")->Image(), gameEnd ? "NEW-GAME" : "CONTINUE", kLabelWidth);
    ShowAvatars("HeadImage{0}#");
    if (!IsTeamGame()) ShowAvatars("RowHead{0}#");
}

void PointModule::SetUpTotals() {
    for (int side = 0; side < Sides(); ++side) {
        TotalText(side)->Set(OpeningTotal(side));
        const int before = record_.before[side].points;
        Image& bar = LayoutWidget("ProgressLine{0}#", side)->Image();
        bar.SetSprite(BarSprite(side, before));
        bar.SetFill(BarFill(before));
    }
}

// As on the table, the teams wear the colours of seats 1 and 3.
const Sprite& PointModule::BarSprite(int side, int total) const {
    // With teams, sides 0 and 1 pick sprites 1 and 3; without them the side is the index itself. A
    // total of exactly 0 still gets the ordinary bar.
    return total < 0 ? progresSprites_.back() : progresSprites_[IsTeamGame() ? 1 + 2 * side : side];
}

float PointModule::BarFill(int total) {
    const auto [goal, floor] = GetGoalPoint();
    // A negative total is divided by a negative floor, which gives a positive share. With a goal
    // of 500 and a floor of -200, 250 fills 0.5, -50 fills 0.25, and 600 is clamped to 1. The
    // casts prevent integer division, and neither limit may be 0.
    return std::clamp(static_cast<float>(total) / static_cast<float>(total < 0 ? floor : goal), 0.f, 1.f);
}

void PointModule::SetUpNilMark(int seat) {
    constexpr Color kFailedInk{0.1171875f, 0.1171875f, 0.1171875f, 1};
    const SeatResult result = FinishGameManger::ResultOf(seat);
    const Handle<UIWidget> mark = LayoutWidget("NilImage{0}#", seat);
    // Set both ways, since a mark shown in one round has to disappear when the seat's next bid is
    // not nil.
    mark->SetActive(result.bid == 0);
    if (result.bid != 0) return;

    const bool made = result.MadeNil();
    const int stake = FinishGameManger::Rules().nilBonus * NilStake(result);
    mark->MyCanvasGroup().SetAlpha(0);
    // Blind adds 2 and failure adds 1, so a failed blind nil takes sprite 3 and a made ordinary
    // one sprite 0.
    mark->Image().SetSprite(nilSprite_[(result.blindNil ? 2 : 0) + (made ? 0 : 1)]);
    Text& number = LayoutWidget("NilText{0}#", seat)->Text();
    number.Set(AnimationManager::GetNumString(made ? stake : -stake));
    number.SetColor(made ? kWhite : kFailedInk);
}

void PointModule::LightAnime() {
    const Handle<UIWidget> light = LayoutWidget("NextLight#");
    // A loop from an earlier showing would otherwise go on moving the same light alongside the new
    // one.
    lightSeq_.Kill();
    light->GetNode().SetAnchoredPosition(startPosition_);
    // One turn takes 4.5 seconds: a sweep of 2, a jump back, then a wait of 2.5 at the start. The
    // sequence never ends, so under the board's tag it would make SkipAnim find something running
    // at every call.
    lightSeq_ = tween::Sequence(light)
                    .Then(tween::MoveAnchored(light, endPosition_, 2).Ease(Ease::InCubic))
                    .Call([this, light] { light->GetNode().SetAnchoredPosition(startPosition_); })
                    .Wait(2.5f)
                    .Loops(tween::kForever);
}

void PointModule::LogResult() const {
    if (gameEnd) {
        FireBaseLogManger::Instance()->LogGameResult();
        BannerStrategy::LogBigRoundEnd();
        ShuffleStrategy::LogGameEnd();
    } else {
        FireBaseLogManger::Instance()->LogRoundResult();
        BannerStrategy::LogRoundEnd();
        ShuffleStrategy::LogRoundEnd();
    }
}

// Being interactable doubles as leave to close: CloseThisView checks it, then turns it off so that
// a second tap cannot close the board twice.
void PointModule::SetButtonsUsable(bool usable) {
    CanvasGroup& buttons = FindWidget("BtnGroup#")->MyCanvasGroup();
    buttons.SetInteractable(usable);
    buttons.SetBlocksRaycasts(usable);
}

void PointModule::SkipAnim() {
    // With nothing running there is nothing to skip, and isSkipAnim_ keeps its value.
    if (!tween::IsRunningTagged(this)) return;
    // Set before the tweens are completed, so that callbacks run by the completion already see it.
    isSkipAnim_ = true;
    tween::CompleteTagged(this);
    // For the tweens that those callbacks have started.
    DelayManager::DelayCallBack(0, [this] { tween::CompleteTagged(this); });
}

void PointModule::CloseThisView() {
    // After an ordinary round the buttons are usable from the start, so one tap both skips the
    // animation and closes. At a game's end the same call may only skip, and returns at the next
    // line.
    SkipAnim();
    if (!FindWidget("BtnGroup#")->MyCanvasGroup().IsInteractable()) return;
    SetButtonsUsable(false);
    ParticleManager::Instance()->CloseEndGameEffect(true);
    winParticle_->Clear();
    dropEndParticle_->Clear();
    SoundManager::PlaySound(SoundType::OpenView);

    const Handle<TimerManager> timer = TimerManager::Instance();
    timer->OnRoundEnd();
    LeaveRound();
    if (gameEnd) {
        timer->RevertToGame();
    } else {
        timer->RevertToRound();
    }

    HideBoard();
    // Without this, a closing tap during the opening fade would leave two tweens writing the
    // mask's alpha.
    tween::KillTagged(bgMaskImage_);
    // The light loops until it is killed, so it is stopped here, once the mask has faded and just
    // before the hand-back.
    tween::Fade(bgMaskImage_, kClosedMaskAlpha, 0.4f).OnComplete([this] {
        lightSeq_.Kill();
        if (gameEnd) RevertProgressPos();
        HandBack();
    });
    for (const Handle<ConfettiItem>& item : confettiItemList_) item->Stop();
    // Ends routines such as DropConfetti, which could otherwise carry on after the confetti items
    // were stopped.
    StopAllRoutines();
}

}  // namespace spades
