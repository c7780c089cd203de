#pragma once

#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "progression/cosmetics/ThemeChooser.h"
#include "services/ads/sdk/MainThreadQueue.h"

namespace spades {

// Chooses the card faces, the card back and the table; the last two may be pictures of the user's own.
// Fields: themeSlider; faceIconSprite, backIconSprite, bgIconSprite (a tab's icon at rest and selected).
class ChangeThemModule_NewTheme : public ThemeChooser {
public:
    // The tab to open on: 0 card faces, 1 card backs, 2 tables.
    static int& changeIndex();

    using ThemeChooser::OpenModuleView;
    void OpenModuleView() override;
    void CloseThisView() override;

private:
    struct CustomPicture {
        int width;
        int height;
        std::string_view imageName;
        bool isBackground;
    };

    void Load(const Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

    void LayOut();
    void OnThemeSliderValueChange();
    void SetSliderAndPanelState(int value);
    void InitThemeState();
    void MarkChoice(std::string_view kind, int index);
    void ShowBackground();
    void ShowLocks();
    void ShowCustomPictures();
    void ShowOwnPlace(std::string_view item, std::string_view adder, bool own);
    void SetShowPanelCardFace();
    void SetShowPanelCardBack();

    void OnCardFaceBtnClick(int index);
    void OnCardBackBtnClick(int index);
    void OnThemeChangeBtnClick(int index);
    void UpdateCardBack();
    void UpdateBgSprite();
    void OnUnlockThemeClick(int index);
    void OnUnlockThemeReward();

    void OnCustomBgClick();
    void OnCustomCardBackClick();
    void SetCustomSprite(CustomPicture wanted);
    Routine LoadImage(CustomPicture wanted);

    Handle<Slider> themeSlider_;
    std::array<std::array<Sprite, 2>, 3> tabIcons_;
    // Shared with the listeners, which may be called after this screen has gone.
    std::shared_ptr<MainThreadQueue> savedPictures_ = std::make_shared<MainThreadQueue>();
};

}  // namespace spades
