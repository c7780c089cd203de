#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "screens/menus/MaskedPanel.h"

namespace spades {

// The settings panel. Its switches act at once, and the settings file is written when it closes.
// Fields: speedSlider, soundSlider, vibrationSlider, showSuitSlider.
// Nested, one `<headSprites src=""/>` per entry: themeLogoSprites, headSprites.
// Handlers: one On...ValueChange for each switch, OnDoneBtnClick, OnSendEmailClick, OnPrivacyPolicyClick and one for
// each screen that it leads to.
class SettingModule : public MaskedPanel {
public:
    using MaskedPanel::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;
    void CloseModuleViewAnime() override;

    void SetThemeLogo(int themeIndex);
    void UpdateHeadImage();
    void OnRedPointStateChanged(bool state);

    // What the panel is scaled by to stay clear of the larger of the two margins.
    static float PanelScale(float canvasHeight, float margin, bool newBanner);

protected:
    void Load(const Fields& fields) override;
    void OnStart() override;

private:
    template <int row>
    void OnValueChange() {
        Apply(row);
    }
    void Apply(int row);

    void OnChangeThemeClick() { Open("ChangeThemModule"); }
    void OnChangeLanguageClick() { Open("LanguageModule"); }
    void OnProfileClick() { Open("RankModule"); }
    void OnRuleClick() { Open("BasicRulesModule"); }
    void OnTerminologyClick() { Open("TerminologyModule"); }
    void OnIntroBtnClick() { Open("RuleIntroductionModule"); }
    void OnPrivacyPolicyClick();
    void OnSendEmailClick();

    void ShowSwitchTexts();
    void SetLanguageImage();
    void OnOrientationChange();

    std::array<Handle<Slider>, 4> sliders_;
    std::vector<Sprite> themeLogoSprites_;
    std::vector<Sprite> headSprites_;
};

}  // namespace spades
