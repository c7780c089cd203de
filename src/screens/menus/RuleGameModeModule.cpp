/*
 * Lets the player pick a game mode and set its rules, then start a new game or go back. The mode
 * slider leads: each change reloads the rule switches from that mode's stored rules and locks the
 * fixed ones. A moved switch is written to GameConst straight away, while GameConstThisGame keeps
 * the rules in force; the difference between the two drives the marks on the handles and the
 * warning on leaving. OpenModuleView sets the panel up afresh each time and revives the Play and
 * Back buttons, which switch themselves off when pressed.
 */
#include "screens/menus/RuleGameModeModule.h"

#include <algorithm>

#include "core/flow/AnimationManager.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameData.h"
#include "core/rules/ModeKey.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/device/CanvasSize.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/VersionManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIViewController.h"
#include "progression/profile/PlayerAchievement.h"
#include "screens/menus/ForcedNewGame.h"
#include "screens/menus/MenuCover.h"
#include "services/ads/ADClient.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(RuleGameModeModule);

namespace {

constexpr Vec2 kDefaultSize{1080, 668};
constexpr Vec2 kRuleInfoSize{1080, 1396};
// A newcomer is spared the explanations for this many games.
constexpr int kNewcomerGames = 2;
constexpr int kLastVersionWithoutNewcomers = 10599;

// One row of rules on the panel. The row number ties this table to ruleSliders_, to the handlers
// exposed in Load and to the vertical order that OnLockBtnClick relies on, so rows cannot be
// reordered here alone.
struct RuleSwitch {
    RuleSlot slot;
    // The slider's value while the rule is on, as all are in Competition.
    int onValue;
    // The ending of the row's widget names: "Goal#" yields OptionText_Goal#, OptionText_1Goal# and
    // LockImage_1Goal#.
    const char* widget;
    const char* handle;
    const char* field;
};

constexpr RuleSwitch kSwitches[] = {
    {kBigGoal, 1, "Goal#", "Handle_Goal#", "goalSlider"},
    {kSeniorAi, 1, "AILevel#", "Handle_AILevel#", "AILevelSlider"},
    {kBlindNil, 0, "BlindNil#", "Handle_BlindNil#", "blindNilSlider"},
    {kBigNilBonus, 1, "NilBonus#", "Handle_Nilbouns#", "nilBonusSlider"},
    {kBagPenalty, 0, "BagPenalty#", "Handle_BagPenalty#", "bagPenaltySlider"},
};

// The text of a rule's current option. Only the goal depends on the mode: when off it reads
// 120/-50 in Solo and 250/-100 elsewhere.
std::string OptionText(RuleSlot slot, bool on, GameMode mode) {
    if (slot == kBigGoal) return on ? "500/-200" : mode == GameMode::Solo ? "120/-50" : "250/-100";
    if (slot == kBigNilBonus) return on ? "100/200" : "50/100";
    if (slot == kSeniorAi) return Tr(on ? "Senior" : "Junior");
    return Tr(on ? "ON" : "OFF");
}

}  // namespace

void RuleGameModeModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("myRect", myRect_);
    fields.Require("bgImage", bgImage_);
    fields.Require("gameModeSlider", gameModeSlider_);
    fields.Require("gameModeSliderSprites", gameModeSliderSprites_);
    fields.Require("bgSprites", bgSprites_);
    fields.Require("handleSprites", handleSprites_);
    for (int row = 0; row < kSwitchCount; ++row) fields.Require(kSwitches[row].field, ruleSliders_[row]);
    // The template argument is a row of kSwitches, so 3 must stay the nil bonus and 4 the bag
    // penalty.
    Expose("OnGoalValueChange", &RuleGameModeModule::OnRuleValueChange<0>);
    Expose("OnAILevelValueChange", &RuleGameModeModule::OnRuleValueChange<1>);
    Expose("OnBlindNilValueChange", &RuleGameModeModule::OnRuleValueChange<2>);
    Expose("OnNilBonusValueChange", &RuleGameModeModule::OnRuleValueChange<3>);
    Expose("OnBagPenaltyValueChange", &RuleGameModeModule::OnRuleValueChange<4>);
    Expose("OnPlayBtnClick", &RuleGameModeModule::OnPlayBtnClick);
    Expose("OnBackBtnClick", &RuleGameModeModule::OnBackBtnClick);
    Expose("OnLockBtnClick", &RuleGameModeModule::OnLockBtnClick);
    Expose("OnRuleInfoClick", &RuleGameModeModule::OnRuleInfoClick);
    Expose("OnGameModeSliderChange", &RuleGameModeModule::OnGameModeSliderChange);
}

void RuleGameModeModule::OpenModuleView() {
    UIModuleBase::OpenModuleView();
    for (const char* button : {"PlayBtn#", "BackBtn#"}) FindWidget(button)->Button().SetInteractable(true);
    SoundManager::PlaySound(SoundType::OpenView);
    SetPanelMode(true);
    InitSliderState();
    RuleInfoBtnGuide();
}

// --- The mode and its rules.

GameMode RuleGameModeModule::GetTargetGameMode() const {
    return kGameModes.at(gameModeSlider_->WholeValue());
}

void RuleGameModeModule::InitSliderState() {
    // The mode's numeric value serves as the slider stop, while GetTargetGameMode maps a stop back
    // through kGameModes, so the two orders must agree. No notification is sent, so ShowMode is
    // called by hand and no switch sound is played.
    gameModeSlider_->SetValueWithoutNotify(static_cast<float>(GameConstThisGame::Get().gameMode));
    ShowMode();
}

void RuleGameModeModule::OnGameModeSliderChange() {
    SoundManager::PlaySoundWithoutDuplicate(SoundType::SwitchBtn);
    ShowMode();
}

void RuleGameModeModule::ShowMode() {
    const int stop = gameModeSlider_->WholeValue();
    FindWidget("ModeHandle#")->Image().SetSprite(gameModeSliderSprites_.at(stop));
    FindWidget("ModeText#")->Text().Set(Tr(ModeKey(kGameModes.at(stop))));
    InitRuleSliderState(GameConst::GetRuleArray(GetTargetGameMode()));
    SetLockState(GetTargetGameMode());
}

void RuleGameModeModule::InitRuleSliderState(const RuleArray& rules) {
    for (int row = 0; row < kSwitchCount; ++row) {
        const RuleSwitch& rule = kSwitches[row];
        // The blind nil and bag penalty sliders run the other way: on is 0, and off is 1 - 0 = 1.
        // A notification here would count as a move by the player and store the rule again.
        ruleSliders_[row]->SetValueWithoutNotify(
            static_cast<float>(rules[rule.slot] ? rule.onValue : 1 - rule.onValue));
        ShowRule(row);
    }
}

// The rule is stored at once, so that it holds for the next game even if the game is left before that begins.
void RuleGameModeModule::WriteRule(int row) {
    const RuleSwitch& rule = kSwitches[row];
    GameConst::Get().rules.Set(GetTargetGameMode(), rule.slot, ruleSliders_[row]->WholeValue() == rule.onValue);
    GameConst::SaveGameRule(GetTargetGameMode());
    SoundManager::PlaySoundWithoutDuplicate(SoundType::SwitchBtn);
    ShowRule(row);
}

void RuleGameModeModule::ShowRule(int row) {
    const RuleSwitch& rule = kSwitches[row];
    const GameMode mode = GetTargetGameMode();
    const bool on = GameConst::GetRuleArray(mode)[rule.slot];
    FindWidget("OptionText_{0}", rule.widget)->Text().Set(OptionText(rule.slot, on, mode));
    SetSwitchImage(FindWidget(rule.handle)->Image(), on, GameConstThisGame::GetRuleArray(mode)[rule.slot]);
}

void RuleGameModeModule::SetSwitchImage(Image& image, bool newValue, bool oldValue) const {
    // Sprite 1 marks a changed rule; Competition, whose switches are all locked, keeps sprite 0.
    image.SetSprite(handleSprites_[GetTargetGameMode() != GameMode::Comp && newValue != oldValue ? 1 : 0]);
}

// Competition locks every row on its "on" side; Solo locks only the goal, on side 0. The side
// matters only for a locked row, so unlocked rows pass 0 too.
void RuleGameModeModule::SetLockState(GameMode mode) {
    for (int row = 0; row < kSwitchCount; ++row) {
        const RuleSwitch& rule = kSwitches[row];
        const bool competition = mode == GameMode::Comp;
        const bool locked = competition || (mode == GameMode::Solo && rule.slot == kBigGoal);
        SetSliderLockState(*ruleSliders_[row], !locked, rule.widget, competition ? rule.onValue : 0);
    }
}

// A locked switch keeps the option on `side`, and a lock takes the place of the other.
void RuleGameModeModule::SetSliderLockState(Slider& slider, bool interactable, std::string_view name, int side) {
    slider.SetInteractable(interactable);
    for (const int option : {0, 1}) {
        // For blind nil in Competition the side is 0: option 0 keeps its text, and option 1, whose
        // widgets are numbered 2, shows the lock.
        const bool offered = interactable || option == side;
        FindWidget("OptionText_{0}{1}", option + 1, name)->SetActive(offered);
        FindWidget("LockImage_{0}{1}", option + 1, name)->SetActive(!offered);
    }
}

// The bubble lies over the switch of the row below (above, for the last row), its tail pointing at the lock, so that
// the player still reads which rule is fixed and at which option. The final state is set in OnEnd, because a new deal
// kills every tween.
void RuleGameModeModule::OnLockBtnClick(int row) {
    // One bubble serves all rows, so clicks are ignored until its sequence ends and clears the
    // flag.
    if (std::exchange(isUnlockShowing_, true)) return;
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    const Handle<UIWidget> bubble = FindWidget("UnlockTipBg#");
    // Rows 0 to 3 borrow the place of the next row; row 4 has none and takes that of row 3.
    const bool below = row + 1 < kSwitchCount;
    const Node& neighbour = *ruleSliders_.at(below ? row + 1 : row - 1)->GetNode().Parent();
    Node& place = bubble->GetNode();
    place.SetAnchoredY(neighbour.AnchoredPosition().y);

    const std::string_view name = kSwitches[row].widget;
    const bool firstLocked = FindWidget("LockImage_1{0}", name)->IsActive();
    // SetSliderLockState shows one lock on a locked row, so if the first is off, the second is the
    // one to point at.
    const float lockX = FindWidget("LockImage_{0}{1}", firstLocked ? 1 : 2, name)->GetNode().AnchoredPosition().x;
    const Handle<Node> tail = place.Find(below ? "TailTop" : "TailBottom");
    tail->SetAnchoredX(lockX);
    tail->SetActive(true);
    place.Find(below ? "TailBottom" : "TailTop")->SetActive(false);

    tween::Sequence(bubble)
        .Then(tween::Scale(bubble, 1.f, 0.5f).Ease(Ease::OutBack))
        .At(3.5f, tween::Scale(bubble, 0.f, 0.2f))
        .OnEnd([this, bubble] {
            bubble->SetScale(0);
            isUnlockShowing_ = false;
        });
}

// --- The explanations.

void RuleGameModeModule::RuleInfoBtnGuide() {
    // Both conditions are needed: the button is hidden up to a count of 2 games and returns at 3,
    // while a player whose first version was 10599 or lower has it from the start.
    const bool newcomer = PlayerAchievement::GetInstance().GetAllGameCount() <= kNewcomerGames &&
                          VersionManager::FirstLoginVersion() > kLastVersionWithoutNewcomers;
    FindWidget("RulerInfoBtn#")->SetActive(!newcomer);

    const Handle<UIWidget> light = FindWidget("RulerInfoLight#");
    // The glow loops for ever and this runs at each opening and click, so the old loop must go
    // before another may start.
    tween::KillTagged(light);
    light->SetActive(!newcomer && !GameData::HasClickRuleInfoBtn());
    if (!light->IsActive()) return;
    CanvasGroup& glow = light->MyCanvasGroup();
    glow.SetAlpha(1);
    tween::Sequence(light).Then(tween::Fade(glow, 0, 0.8f)).Then(tween::Fade(glow, 1, 0.8f)).Loops(tween::kForever);
}

void RuleGameModeModule::OnRuleInfoClick() {
    SoundManager::PlaySound(SoundType::CommonBtnClick);
    SetPanelMode(!isSimpleMode_);
    GameData::SetHasClickRuleInfoBtn(true);
    RuleInfoBtnGuide();
}

void RuleGameModeModule::SetPanelMode(bool isSimpleMode) {
    isSimpleMode_ = isSimpleMode;
    myRect_->SetSizeDelta(isSimpleMode ? kDefaultSize : kRuleInfoSize);
    bgImage_->SetSprite(bgSprites_[isSimpleMode ? 0 : 1]);
    FindWidget("ArrowImage#")->SetActive(!isSimpleMode);
    CanvasGroup& explanations = FindWidget("RuleInfoBg#")->MyCanvasGroup();
    explanations.SetAlpha(isSimpleMode ? 0 : 1);
    explanations.SetInteractable(!isSimpleMode);
    FitPanel();
}

// With its explanations the panel can be taller than the room between the insets and the banner.
void RuleGameModeModule::FitPanel() {
    const SafeAreaManager::Insets& insets = SafeAreaManager::Instance()->GetAreaOffset();
    const float banner = BannerStrategy::Get().isNewBannerUser ? ADClient::Instance()->UIBannerAdHeight() : 0;
    const float top = insets[SafeAreaManager::kTop];
    const float bottom = insets[SafeAreaManager::kBottom] + banner;
    // Shrinks but never enlarges. With a canvas of 1920, a top of 100 and a bottom of 200, 1620
    // are free, so a background 1800 high is scaled by 0.9.
    const float scale = std::min(1.f, (CanvasSize::Height() - top - bottom) / bgImage_->GetNode().Size().y);
    // Half the difference of the margins, here (200 - 100) / 2 = 50, moves the panel to the middle
    // of the free room; the scaled offset of myRect_ is taken off.
    const float lift = (bottom - top) / 2 - scale * myRect_->AnchoredPosition().y;
    GetNode().SetScale(scale);
    GetNode().SetAnchoredPosition({0, isSimpleMode_ ? 0 : lift});
}

// --- Leaving.

void RuleGameModeModule::OnPlayBtnClick() {
    if (UIViewController::Instance()->roundEndAnimePlaying || AnimationManager::Instance()->isBidAnimePlaying) return;
    FindWidget("PlayBtn#")->Button().SetInteractable(false);
    SoundManager::PlaySound(SoundType::OpenView);
    // The choice must be with the table before StartOrAsk, which may read it back at once. The
    // cover is not lifted here: ClearTable does that, or the question dialog when the answer is
    // no.
    ForcedNewGame::Choose(GetTargetGameMode());
    CloseModuleViewAnime();
    ForcedNewGame::StartOrAsk();
}

void RuleGameModeModule::OnBackBtnClick() {
    SoundManager::PlaySound(SoundType::OpenView);
    FindWidget("BackBtn#")->Button().SetInteractable(false);
    CloseThisView();
    if (CheckAttention()) UIManager::GetInstance().LoadModule("RuleAttentionModule", CanvasType::UICanvas);
}

void RuleGameModeModule::CloseThisView() {
    SetMenuCover(false);
    CloseModuleViewAnime();
}

bool RuleGameModeModule::CheckAttention() {
    // All modes count, not just the one on the slider, since switches may have been moved in
    // several before leaving.
    return std::ranges::any_of(kGameModes, [](GameMode mode) {
        return GameConst::GetRuleArray(mode) != GameConstThisGame::GetRuleArray(mode);
    });
}

}  // namespace spades
