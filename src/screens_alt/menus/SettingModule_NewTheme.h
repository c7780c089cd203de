#pragma once

#include <array>

#include "core/rules/RuleSet.h"
#include "screens/menus/MaskedPanel.h"

namespace spades {

// The settings together with every rule of every mode. Its mode switch chooses whose rules are edited, not the game's
// mode. Fields: those of MaskedPanel; soundSlider, bidSlider, speedSlider, showSuitToggle, gameModeSlider; goalSlider,
// bagPenaltySlider, blindNilSlider, nilBonusSlider, AILevelSlider, mercySlider.
// Handlers: one for each control, and one for each screen or page that it leads to.
class SettingModule_NewTheme : public MaskedPanel {
public:
    using MaskedPanel::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;

private:
    void Load(const Fields& fields) override;
    void OnStart() override;

    void SetSettingState();
    void InitGameModeSliderState();
    void ShowRules();
    void InitRuleSliderState(const RuleArray& rules);
    void ShowOptionTexts();
    GameMode GetTargetGameMode() const;

    void OnSoundValueChange(bool on);
    void OnBidTipValueChange(bool on);
    void OnSpeedValueChange(bool quick);
    void OnShowSuitValueChange(bool on);
    void OnGameModeSliderChange();
    template <RuleSlot slot>
    void OnRuleChange(bool on) {
        SetRule(slot, on);
    }
    void SetRule(RuleSlot slot, bool on);
    static void TryShowAttention(bool oldValue, bool newValue);

    void OnClickInfoBtn();
    void OnChangeThemeClick(int btnIndex);
    void OnTerminologyClick() { Open("TerminologyModule"); }
    void OnRuleClick() { Open("BasicRulesModule"); }
    void OnIntroBtnClick() { Open("RuleIntroductionModule"); }
    void OnPrivacyPolicyClick();
    void OnSendEmailClick();

    Handle<Slider> soundSlider_;
    Handle<Slider> bidSlider_;
    Handle<Slider> speedSlider_;
    Handle<Toggle> showSuitToggle_;
    Handle<Slider> gameModeSlider_;
    // By RuleSlot; the deck rule has none.
    std::array<Handle<Slider>, kRuleCount> ruleSliders_;
};

}  // namespace spades
