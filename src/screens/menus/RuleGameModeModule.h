#pragma once

#include <array>

#include "core/rules/RuleSet.h"
#include "engine/render/Sprite.h"
#include "framework/ui/UIModuleBase.h"

namespace spades {

// The panel on which the user picks a mode and sets its rules for the next game.
// Fields: myRect; bgImage; gameModeSlider; goalSlider, AILevelSlider, blindNilSlider, nilBonusSlider, bagPenaltySlider;
// gameModeSliderSprites (by mode); bgSprites (short, long); handleSprites (ordinary, changed).
// Handlers: OnPlayBtnClick, OnBackBtnClick, OnLockBtnClick, OnRuleInfoClick, OnGameModeSliderChange and one
// On...ValueChange for each rule.
class RuleGameModeModule : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;

    void OnPlayBtnClick();
    void OnBackBtnClick();
    void OnLockBtnClick(int row);
    void OnRuleInfoClick();
    void OnGameModeSliderChange();

    GameMode GetTargetGameMode() const;
    // Whether any mode's rules differ from those that the game in progress began with.
    static bool CheckAttention();

protected:
    void Load(const Fields& fields) override;

private:
    static constexpr int kSwitchCount = 5;

    template <int row>
    void OnRuleValueChange() {
        WriteRule(row);
    }
    void WriteRule(int row);
    void InitSliderState();
    void ShowMode();
    void InitRuleSliderState(const RuleArray& rules);
    void ShowRule(int row);
    void SetLockState(GameMode mode);
    void SetSliderLockState(Slider& slider, bool interactable, std::string_view name, int side);
    void SetSwitchImage(Image& image, bool newValue, bool oldValue) const;
    void SetPanelMode(bool isSimpleMode);
    void FitPanel();
    void RuleInfoBtnGuide();

    Handle<Node> myRect_;
    Handle<Image> bgImage_;
    Handle<Slider> gameModeSlider_;
    std::array<Handle<Slider>, kSwitchCount> ruleSliders_;
    std::array<Sprite, 3> gameModeSliderSprites_;
    std::array<Sprite, 2> bgSprites_;
    std::array<Sprite, 2> handleSprites_;
    bool isUnlockShowing_ = false;
    bool isSimpleMode_ = true;
};

}  // namespace spades
