#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "framework/diagnostics/LogUtility.h"
#include "framework/diagnostics/TestObj.h"
#include "framework/l10n/LanguageService.h"
#include "framework/storage/PlayPrefConstant.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

// The one component of the boot scene: it settles the language and the screen set, then loads the game.
class Splash : public Component {
    static constexpr int kFrameRate = 60;

    void OnStart() override {
        Time::SetTargetFrameRate(kFrameRate);
        StartRoutine(LoadGameScene());
        if (TestObj::isTestMode()) {
            LogUtility::SetLogOnText(true);
            LogUtility::Initialize();
        }
    }

    // Without its texts the game cannot start, so a table that cannot be read ends the run.
    static Routine LoadGameScene() {
        try {
            // The first request for a text loads all the tables.
            Log("CurrentLanguage : {0}!!!!!!", Tr("英文"));
        } catch (const std::exception& error) {
            Application::Fail(std::string("the game's texts cannot be read: ") + error.what());
            co_return;
        }
        GameThemeStrategy::Init_V11300(!Prefs::HasKey(PlayPrefConstant::IsNewPlayer));
        const std::shared_ptr<SceneLoad> load = scene::LoadAsync("Game");
        while (!load->isDone) {
            // Without the game's scene there is nothing to play.
            if (!load->failure.empty()) {
                Application::Fail(load->failure);
                co_return;
            }
            co_await NextFrame();
        }
        load->allowActivation = true;
    }
};

REGISTER_COMPONENT(Splash);

}  // namespace spades
