/*
 * Shows the settings and applies each change as its control moves. Opening fills the controls from
 * GameConst without notifying the handlers. The rules are kept for each mode: the mode slider
 * selects whose rules are shown and edited, and does not change the mode being played. SetRule
 * saves a rule at once, while the general settings are saved when the screen closes.
 */
#include "screens_alt/menus/SettingModule_NewTheme.h"

#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/ModeKey.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/device/CanvasSize.h"
#include "framework/l10n/LanguageService.h"
#include "framework/sound/SoundManager.h"
#include "progression/profile/HeadInfoManger.h"
#include "screens/menus/GameSettings.h"
#include "screens/table/GameModule.h"
#include "screens_alt/menus/ChangeThemModule_NewTheme.h"
#include "services/experiments/BannerStrategy.h"
#include "services/rating/FeedbackMail.h"

namespace spades {

REGISTER_COMPONENT(SettingModule_NewTheme);

void SettingModule_NewTheme::Load(const Fields& fields) {
    using Self = SettingModule_NewTheme;
    MaskedPanel::Load(fields);
    // Ties a required control to the handler exposed for it, so that the two stay side by side for
    // every setting.
    const auto bind = [&](const char* field, auto& control, const char* name, auto handler) {
        fields.Require(field, control);
        Expose(name, handler);
    };
    bind("soundSlider", soundSlider_, "OnSoundValueChange", &Self::OnSoundValueChange);
    bind("bidSlider", bidSlider_, "OnBidTipValueChange", &Self::OnBidTipValueChange);
    bind("speedSlider", speedSlider_, "OnSpeedValueChange", &Self::OnSpeedValueChange);
    bind("showSuitToggle", showSuitToggle_, "OnShowSuitValueChange", &Self::OnShowSuitValueChange);
    bind("gameModeSlider", gameModeSlider_, "OnGameModeSliderChange", &Self::OnGameModeSliderChange);
    // The slot is a template argument, so one method serves all six rule sliders while each name
    // still gets a handler of its own.
    bind("goalSlider", ruleSliders_[kBigGoal], "OnGoalValueChange", &Self::OnRuleChange<kBigGoal>);
    bind("bagPenaltySlider", ruleSliders_[kBagPenalty], "OnBagPenaltyValueChange", &Self::OnRuleChange<kBagPenalty>);
    bind("blindNilSlider", ruleSliders_[kBlindNil], "OnBlindNilValueChange", &Self::OnRuleChange<kBlindNil>);
    bind("nilBonusSlider", ruleSliders_[kBigNilBonus], "OnNilBonusValueChange", &Self::OnRuleChange<kBigNilBonus>);
    bind("AILevelSlider", ruleSliders_[kSeniorAi], "OnAILevelValueChange", &Self::OnRuleChange<kSeniorAi>);
    bind("mercySlider", ruleSliders_[kMercyRule], "OnMercyRuleValueChange", &Self::OnRuleChange<kMercyRule>);

    Expose("OnCloseBtnClick", &Self::CloseThisView);
    Expose("OnClickInfoBtn", &Self::OnClickInfoBtn);
    Expose("OnChangeThemeClick", &Self::OnChangeThemeClick);
    Expose("OnTerminologyClick", &Self::OnTerminologyClick);
    Expose("OnRuleClick", &Self::OnRuleClick);
    Expose("OnIntroBtnClick", &Self::OnIntroBtnClick);
    Expose("OnPrivacyPolicyClick", &Self::OnPrivacyPolicyClick);
    Expose("OnSendEmailClick", &Self::OnSendEmailClick);
}

// The mode switch's three stops lie at the centres of equal thirds.
void SettingModule_NewTheme::OnStart() {
    // On a canvas 1080 wide a third is (1080 - 66) / 3 = 338, and the handle area is inset by 169
    // on either side.
    const float third = (CanvasSize::Width() - 66) / 3;
    FindWidget("SelectBg#")->GetNode().SetSizeDelta({third + 2, 134});
    FindWidget("HandleArea#")->GetNode().SetOffsets({third / 2, 0}, {-third / 2, 0});
}

void SettingModule_NewTheme::OpenModuleView() {
    MaskedPanel::OpenModuleView();
    // Read afresh at each opening, since the current mode and the player's picture may have
    // changed in between.
    SetSettingState();
    FindWidget("AllSetting#")->GetNode().SetAnchoredPosition({0, 0});
}

void SettingModule_NewTheme::CloseThisView() {
    GameConst::SaveGameSetting();
    SoundManager::PlaySound(SoundType::OpenView);
    // Undoes what OnClickInfoBtn set. The flag thus stays up after the profile has been opened,
    // until the settings close.
    if (const Handle<GameModule> table = BannerStrategy::FindGameModule()) table->isLookingOther = false;
    CloseModuleViewAnime();
}

void SettingModule_NewTheme::SetSettingState() {
    const Handle<GameModule> table = BannerStrategy::FindGameModule();
    // Without a table there is nowhere to get the picture from, and the icon is given an empty
    // sprite.
    FindWidget("InfoIcon#")->Image().SetSprite(table ? table->GetHeadSprite(HeadInfoManger::CurItemIndex()) : Sprite());

    const GameConst& stored = GameConst::Get();
    // The switches are sliders too, so the bools become 0 or 1. Notifying would run the handlers,
    // with their sounds, on every opening.
    soundSlider_->SetValueWithoutNotify(stored.soundsOpen);
    bidSlider_->SetValueWithoutNotify(stored.isBidTip);
    speedSlider_->SetValueWithoutNotify(stored.quickGame);
    showSuitToggle_->SetOnWithoutNotify(stored.showSuit);
    InitGameModeSliderState();
}

void SettingModule_NewTheme::InitGameModeSliderState() {
    gameModeSlider_->SetValueWithoutNotify(static_cast<float>(GameConstThisGame::Get().gameMode));
    // Needed because the silent set above does not reach OnGameModeSliderChange, which otherwise
    // shows the rules.
    ShowRules();
}

GameMode SettingModule_NewTheme::GetTargetGameMode() const {
    return kGameModes.at(gameModeSlider_->WholeValue());
}

void SettingModule_NewTheme::ShowRules() {
    const GameMode mode = GetTargetGameMode();
    FindWidget("ModeText#")->Text().Set(ToUpper(Tr(ModeKey(mode))));
    // Solo only hides these rows. Their sliders are still filled below, so InitRuleSliderState
    // needs no case for it.
    for (const char* row : {"GameGoalSetting#", "MercyRuleSetting#"})
        FindWidget(row)->SetActive(mode != GameMode::Solo);
    InitRuleSliderState(GameConst::GetRuleArray(mode));
}

void SettingModule_NewTheme::InitRuleSliderState(const RuleArray& rules) {
    // Every slot from kBigGoal on needs a slider bound in Load; a new rule without one would leave
    // an empty handle here.
    for (int slot = kBigGoal; slot < kRuleCount; ++slot) ruleSliders_[slot]->SetValueWithoutNotify(rules[slot]);
    ShowOptionTexts();
}

void SettingModule_NewTheme::ShowOptionTexts() {
    // The texts come from the stored values and not from the sliders, so a handler has to store
    // its change before it calls this.
    const RuleArray& rules = GameConst::GetRuleArray(GetTargetGameMode());
    FindWidget("OptionText_Speed#")->Text().Set(Tr(GameConst::Get().quickGame ? "Quick" : "Normal"));
    FindWidget("OptionText_GameGoal#")->Text().Set(rules[kBigGoal] ? "500" : "250");
    FindWidget("OptionText_NilBonus#")->Text().Set(rules[kBigNilBonus] ? "100" : "50");
    FindWidget("OptionText_GameDifficulty#")->Text().Set(Tr(rules[kSeniorAi] ? "Senior" : "Junior"));
    FindWidget("OptionText_MercyRule#")->Text().Set(rules[kMercyRule] ? "-200" : "-100");
}

void SettingModule_NewTheme::OnSoundValueChange(bool on) {
    settings::SetSound(on);
}

void SettingModule_NewTheme::OnBidTipValueChange(bool on) {
    // Changes only the value in memory; CloseThisView saves it.
    GameConst::Get().isBidTip = on;
    if (on) SoundManager::PlaySound(SoundType::SwitchBtn);
}

void SettingModule_NewTheme::OnSpeedValueChange(bool quick) {
    // Stored first, because ShowOptionTexts reads quickGame back.
    settings::SetQuickGame(quick);
    ShowOptionTexts();
}

void SettingModule_NewTheme::OnShowSuitValueChange(bool on) {
    settings::SetShowSuit(on);
}

void SettingModule_NewTheme::OnGameModeSliderChange() {
    SoundManager::PlaySoundWithoutDuplicate(SoundType::SwitchBtn);
    ShowRules();
}

// The rule is stored at once, so that it holds for the next game even if the game is left before that begins.
void SettingModule_NewTheme::SetRule(RuleSlot slot, bool on) {
    const GameMode mode = GetTargetGameMode();
    GameConst::Get().rules.Set(mode, slot, on);
    GameConst::SaveGameRule(mode);
    SoundManager::PlaySoundWithoutDuplicate(SoundType::SwitchBtn);
    ShowOptionTexts();
    // Compares with the rule the current game uses, not with the slider's last position. If the
    // game runs with the rule off, switching it on opens the notice, and switching it off again
    // does not, as the two then agree.
    TryShowAttention(GameConstThisGame::GetRuleArray(mode)[slot], on);
}

void SettingModule_NewTheme::TryShowAttention(bool oldValue, bool newValue) {
    if (oldValue != newValue) Open("RuleAttentionModule");
}

void SettingModule_NewTheme::OnClickInfoBtn() {
    if (GameModule::RefusesButtons()) return;
    SoundManager::PlaySound(SoundType::OpenView);
    if (const Handle<GameModule> table = BannerStrategy::FindGameModule()) table->isLookingOther = true;
    Open("RankModule");
}

void SettingModule_NewTheme::OnChangeThemeClick(int btnIndex) {
    // Written before the screen is opened, because its OnEnable takes the tab from here.
    ChangeThemModule_NewTheme::changeIndex() = btnIndex;
    Open("ChangeThemModule");
}

void SettingModule_NewTheme::OnPrivacyPolicyClick() {
    settings::OpenPrivacyPolicy();
}

void SettingModule_NewTheme::OnSendEmailClick() {
    StartRoutine(SendFeedbackMail());
}

}  // namespace spades
