/*
 * Offers a choice of mode and starts a game in the one tapped. The play handler records the mode
 * in ForcedNewGame, closes the screen and lets ForcedNewGame carry on; the back button only
 * closes.
 */
#include "core/rules/GameTypes.h"
#include "engine/scene/Component.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/UIModuleBase.h"
#include "framework/ui/UIViewController.h"
#include "screens/menus/ForcedNewGame.h"
#include "screens/menus/MenuCover.h"

namespace spades {
namespace {

// Three buttons, each of which starts a game in its mode; this set edits the rules in the settings.
// Handlers: OnPlayBtnClick(the mode), OnBackBtnClick.
class RuleGameModeModule_NewTheme : public UIModuleBase {
public:
    using UIModuleBase::OpenModuleView;
    void OpenModuleView() override {
        UIModuleBase::OpenModuleView();
        SoundManager::PlaySound(SoundType::OpenView);
    }

    void CloseThisView() override {
        SetMenuCover(false);
        CloseModuleViewAnime();
    }

private:
    void Load(const Fields& fields) override {
        UIModuleBase::Load(fields);
        Expose("OnPlayBtnClick", &RuleGameModeModule_NewTheme::OnPlayBtnClick);
        Expose("OnBackBtnClick", &RuleGameModeModule_NewTheme::OnBackBtnClick);
    }

    void OnPlayBtnClick(int btnIndex) {
        // Taps are ignored while the end of a round is being played out.
        if (UIViewController::Instance()->roundEndAnimePlaying) return;
        SoundManager::PlaySound(SoundType::OpenView);
        // Must come before StartOrAsk, which is not told the mode.
        ForcedNewGame::Choose(kGameModes.at(btnIndex));
        // Closes directly, not through CloseThisView, so the menu cover is not switched off on
        // this path.
        CloseModuleViewAnime();
        ForcedNewGame::StartOrAsk();
    }

    void OnBackBtnClick() {
        SoundManager::PlaySound(SoundType::OpenView);
        CloseThisView();
    }
};
REGISTER_COMPONENT(RuleGameModeModule_NewTheme);

}  // namespace
}  // namespace spades
