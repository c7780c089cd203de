/*
 * Runs the overlay between the last trick and the score board. OpenModuleView puts the pictures
 * back to their starting state, awards the experience and starts Timeline, a coroutine that
 * launches tweens and particles at fixed moments. Timeline's end, a tap and FireworkAnime's end
 * meet in CloseThisView, which lets one closing through and fades the overlay out. FinishClosing
 * then stops whatever still runs and sets endTurn for the game's state machine.
 */
#include "screens/roundend/RoundCompleteModule.h"

#include "core/flow/GameFSM.h"
#include "core/rules/GameConst.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/timing/DelayManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIModuleBase.h"
#include "progression/goals/AchievementManager.h"
#include "progression/profile/ExpBar.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankManager.h"
#include "screens/roundend/ExpLightFlight.h"
#include "screens/roundend/FireworkItem.h"
#include "screens/roundend/ParticleManager.h"

namespace spades {

REGISTER_COMPONENT(RoundCompleteModule);

namespace {

constexpr const char* kName = "RoundCompleteModule";

struct Switches {
    bool showConfetti = false;
};

}  // namespace

// Timeline reads the switch once at its start and CloseThisView clears it, so it holds for a
// single showing.
bool& RoundCompleteModule::ShowConfetti() {
    return PerRun<Switches>().showConfetti;
}

void RoundCompleteModule::Open() {
    UIManager& screens = UIManager::GetInstance();
    const auto overlay = screens.FindModule<RoundCompleteModule>(kName);
    // An overlay that is loaded but inactive goes through LoadModule again, just like one that was
    // not found.
    if (!overlay || !overlay->GetNode().IsActive()) screens.LoadModule(kName, CanvasType::UICanvas);
}

void RoundCompleteModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("myCg", myCg_);
    fields.Require("ps1", ps1_);
    fields.Require("ps2", ps2_);
    fields.Require("fireworkItemList", fireworkItemList_);
    fields.Require("completeSprite", completeSprite_);
    fields.Require("completeWords", completeWords_);
    fields.Require("bgLights", bgLights_);
    fields.Require("ringLights", ringLights_);
    fields.Require("starMaterials1", starMaterials1_);
    fields.Require("starMaterials2", starMaterials2_);
}

void RoundCompleteModule::OnStart() {
    SafeAreaManager::Instance()->safeAreaAction.Subscribe(this,
                                                          [this](platform::Orientation) { OnOrientationChange(); });
}

void RoundCompleteModule::OnUpdate() {
    // Further taps during the fade do no harm, because CloseThisView returns at once when closing
    // has begun.
    if (!Input::PointerPressed()) return;
    SoundManager::SoundClose();
    CloseThisView();
}

void RoundCompleteModule::OpenModuleView() {
    isClosing_ = false;
    // Has to come before ResetPictures, which places the top panel at the initPos_ computed here.
    OnOrientationChange();
    DelayManager::DelayCallBack(0.2f, [] {
        SoundManager::PlaySound(GameConst::Get().quickGame ? SoundType::GameComplete_Qucik : SoundType::GameComplete);
    });
    ResetPictures();
    AwardExperience();
    animeCor_ = StartRoutine(Timeline());
    UIModuleBase::OpenModuleView();
}

// With a top inset of 90 the panel becomes 302 high and initPos_ 310. A turn of the screen while
// the overlay is open resizes the panel at once, but the new initPos_ takes effect at the next
// opening.
void RoundCompleteModule::OnOrientationChange() {
    const float top = SafeAreaManager::Instance()->GetAreaOffset()[SafeAreaManager::kTop];
    Node& panel = FindWidget("TopGroup#")->GetNode();
    panel.SetSize({panel.Size().x, top + 212});
    initPos_ = {0, top + 220};
}

// Undoes what the last showing left behind: the overlay's own alpha is 0 after its fade, and a tap
// may have stopped rings, panel and lights anywhere on their way.
void RoundCompleteModule::ResetPictures() {
    // The four theme arrays have the same length, so one clamp serves them all: with three themes,
    // 7 becomes 2 and -1 becomes 0.
    const int theme = std::clamp(GameConst::Get().gameThemeIndex, 0, static_cast<int>(bgLights_.size()) - 1);
    FindWidget("Ring1#")->Image().SetSprite(bgLights_[theme]);
    for (const char* name : {"Ring2#", "Ring3#"}) {
        FindWidget(name)->Image().SetSprite(ringLights_[theme]);
        FindWidget(name)->Image().SetAlpha(1);
    }
    ps1_->SetSprite(starMaterials1_[theme]);
    ps2_->SetSprite(starMaterials2_[theme]);
    ps1_->Clear();
    ps2_->Clear();

    myCg_->SetAlpha(1);
    FindWidget("TopGroup#")->GetNode().SetAnchoredPosition(initPos_);
    for (const char* name : {"TopGroup#", "ExpLightGroup#"}) FindWidget(name)->MyCanvasGroup().SetAlpha(0);
    for (const char* name : {"Ring1#", "Ring2#", "Ring3#", "CompleteImage#"}) FindWidget(name)->SetScale(0);
    for (int i = 0; i < kLightCount; ++i) ResetLight(i);
    for (const Handle<FireworkItem>& item : fireworkItemList_) item->Revert();
}

void RoundCompleteModule::ResetLight(int index) {
    const auto draw = [](int from, int below) { return static_cast<float>(Random().Range(from, below)); };
    // Lights grow in groups of three. Index 4 draws from 96 up to 128 and takes 0.6 of it, about
    // 58 to 76; the last light has a range of its own, 64 to 80.
    const int smallest = 64 + 32 * (index / 3);
    const float side = index == kLightCount - 1 ? 0.5f * draw(128, 160) : 0.6f * draw(smallest, smallest + 32);
    Image& light = FindWidget("Light_{0}#", index)->Image();
    light.GetNode().SetSize(Vec2(side));
    light.GetNode().SetAnchoredPosition({draw(-170, 150), draw(-170, 150) + 195});
    light.GetNode().SetScale(0.f);
    light.SetAlpha(1);
}

void RoundCompleteModule::AwardExperience() {
    Bar().Show();
    // The level must be read before AddExp, which may raise it; the achievements are then unlocked
    // from the old level on.
    const int oldLevel = PlayerRank::Get().lelvel;
    RankManager::GetInstance().AddExp();
    AchievementManager::Instance()->UnlockNewAchievementTask(oldLevel);
    // The grade indexes both arrays directly, so a new value of roundEndType needs a picture and
    // words at its position.
    const int grade = static_cast<int>(RankManager::GetInstance().roundEndType);
    FindWidget("CompleteImage#")->Image().SetSprite(completeSprite_[grade]);
    SetLanguagePicture(FindWidget("CompleteWords#")->Image(), completeWords_[grade]);
}

ExpBar RoundCompleteModule::Bar() const {
    return {FindWidget("ExpProgressImage#")->Image(), FindWidget("LevelText#")->Text(),
            FindWidget("ExpPercent#")->Text()};
}

// The waits add up: lights fly at 1.2 seconds, the bar moves at 2.8, and the overlay closes at
// 4.4, or at 6.0 after a game. Tweens are started without being awaited, so they overlap. A tap
// does not stop this coroutine at once; it runs on until FinishClosing.
Routine RoundCompleteModule::Timeline() {
    const Handle<Image> rays = FindWidget("Ring1#")->Image();
    const Handle<Image> firstRing = FindWidget("Ring2#")->Image();
    const Handle<Image> secondRing = FindWidget("Ring3#")->Image();
    const Handle<Image> grade = FindWidget("CompleteImage#")->Image();
    const Handle<CanvasGroup> levelPanel = FindWidget("TopGroup#")->MyCanvasGroup();
    const bool gameOver = RankManager::GetInstance().roundEndType == RoundEndType::GameEnd || ShowConfetti();

    rays->GetNode().SetRotation(35.f);
    co_await NextFrame();
    tween::Scale(firstRing, 5.f, 1.5f).Ease(Ease::OutCubic);

    co_await Wait(0.2f);
    // Turns without end; KillAll in FinishClosing is what stops it.
    tween::RotateBy(rays, {0, 0, -360}, 40).Ease(Ease::Linear).Loops(tween::kForever);
    for (const auto& picture : {rays, grade}) tween::Scale(picture, 1.5f, 0.5f);
    // A tap in the first moments has already closed this particle effect, and without the check it
    // would start again during the fade.
    if (gameOver && !isClosing_) ParticleManager::Instance()->PlayGameEndParticle();

    co_await Wait(0.2f);
    tween::Scale(secondRing, 5.f, 1).Ease(Ease::OutCubic);

    co_await Wait(0.3f);
    ps1_->Play();
    ps2_->Play();
    // Starts 0.2 + 0.3 seconds after the growth to 1.5 began, which is just when that growth ends.
    for (const auto& picture : {rays, grade}) tween::Scale(picture, 1.f, 0.5f).Ease(Ease::OutBack);
    tween::Fade(firstRing, 0, 0.5f);

    co_await Wait(0.2f);
    tween::Fade(levelPanel, 1, 0.3f);
    tween::MoveAnchored(levelPanel, {0, 5}, 0.5f);
    tween::Fade(secondRing, 0, 0.5f);

    co_await Wait(0.3f);
    tween::PunchScale(rays, Vec3(0.2f), 4, 1, 0.2f).Loops(5);
    FlyLights();

    co_await Wait(1.6f);
    Bar().Animate();
    if (gameOver) co_await Wait(1.6f);

    co_await Wait(1.6f);
    CloseThisView();
}

Routine RoundCompleteModule::FireworkAnime() {
    constexpr int kFirstVolley = 6;
    for (int launched = 0; const Handle<FireworkItem>& item : fireworkItemList_) {
        item->ShowFireworkAnime();
        // The pause after the sixth rocket is longer and parts the two volleys. Twelve rockets
        // would take 11 * 0.1 + 0.6 = 1.7 seconds, followed by the 2.5 below.
        co_await Wait(++launched == kFirstVolley ? 0.6f : 0.1f);
    }
    co_await Wait(2.5f);
    CloseThisView();
}

void RoundCompleteModule::FlyLights() {
    FindWidget("ExpLightGroup#")->MyCanvasGroup().SetAlpha(1);
    DelayManager::DelayCallBack(1.1f, [] { SoundManager::PlaySound(SoundType::GetExp); });
    for (int i = 0; i < kLightCount; ++i) {
        const Handle<Image> light = FindWidget("Light_{0}#", i)->Image();
        // Light 0 leaves first, at 0.25 seconds, and its arrival sets off the glow. Light 1
        // follows at 0.35 to 0.45 and light 2 at 0.4 to 0.5, so neighbours may change places.
        const float pause = i == 0 ? 0.25f : Random().Range(0.3f, 0.4f) + 0.05f * static_cast<float>(i);
        const ExpLightFlight flight{
            .target = FindWidget("ExpLight#")->WorldPosition(), .pause = pause, .isLast = i == kLightCount - 1};
        flight.Play(light).OnComplete([this, light, i] {
            light->GetNode().SetScale(1.f);
            if (i == 0) PulseBarGlow();
        });
    }
}

void RoundCompleteModule::PulseBarGlow() {
    SoundManager::PlaySound(SoundType::ExpScale, true);
    const Handle<Image> glow = FindWidget("ExpLight#")->Image();
    tween::Sequence(glow)
        .Then(tween::Fade(glow, 1, 0.02f))
        .Then(tween::PunchScale(glow, Vec3(0.2f), 0.2f, 1, 0).Loops(5))
        .Then(tween::Fade(glow, 0, 0.02f))
        .OnEnd([glow] {
            glow->GetNode().SetScale(1.f);
            glow->SetAlpha(0);
        });
}

void RoundCompleteModule::CloseThisView() {
    // The exchange tests and sets the flag in one step, so a tap and the timeline's own end cannot
    // both start a fade. OpenModuleView clears it.
    if (std::exchange(isClosing_, true)) return;
    ps1_->Clear();
    ps2_->Clear();
    ParticleManager::Instance()->CloseGameEndParticle();
    RankManager::GetInstance().lvlupNeedPlay = false;
    ShowConfetti() = false;
    tween::Fade(myCg_, 0, 0.4f).OnComplete([this] { FinishClosing(); });
}

// Nothing of the round may still be moving when the score board borrows the table's panels.
void RoundCompleteModule::FinishClosing() {
    // The coroutine stops first, or it could start new tweens and delayed sounds after the two
    // lines below. CloseModuleViewAnime comes last, so that KillAll cannot catch what it starts.
    animeCor_.Stop();
    tween::KillAll();
    DelayManager::StopAll();
    SoundManager::SoundClose();
    GameFSM::Instance()->endTurn = true;
    CloseModuleViewAnime();
}

}  // namespace spades
