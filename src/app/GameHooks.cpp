/*
 * Connects the game to the framework through a table of callbacks that read the game's singletons.
 * InstallGameHooks first stores the command line's switches, then fills the table, then subscribes
 * to the experiments' requests, passing banner visibility to the ad client and reports to
 * analytics.
 */
#include "app/GameHooks.h"

#include "app/Options.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "framework/GameHooks.h"
#include "framework/diagnostics/TestObj.h"
#include "screens/tutorial/GuideManager.h"
#include "services/ads/ADClient.h"
#include "services/analytics/FireBaseLogManger.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/Experiment.h"
#include "services/experiments/ExperimentOverrides.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {
namespace {

std::string DescribeExperiments() {
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    const BannerStrategy& banner = BannerStrategy::Get();
    // A new theme user outside the new banner, of type 3, gives "GameThemeStrategy: True
    // BannerStrategy: False_3".
    return Format("GameThemeStrategy: {0} BannerStrategy: {1}_{2}", text(GameThemeStrategy::Get().isNewThemeUser),
                  text(banner.isNewBannerUser), banner.userType);
}

}  // namespace

void InstallGameHooks(const Options& options) {
    TestObj::SetTestMode(options.testMode);
    // This assigns the whole record, so an override that is not named here goes back to its
    // default.
    ExperimentOverrides::Get() = {.alternativeScreens = options.alternativeScreens, .libraryAI = options.libraryAi};

    GameHooks& hooks = GameHooks::Get();
    hooks.decorateModuleName = GameThemeStrategy::GetModuleStr;
    // The boot scene initialises GameThemeStrategy after this has run, so the flag has to be read
    // at each call; a copy taken here would be out of date.
    hooks.isAlternativeScreenSet = [] { return GameThemeStrategy::Get().isNewThemeUser; };
    hooks.isTutorialRunning = [] { return GuideManager::Get().shouldShowPlayGuide; };
    hooks.isVibrationOn = GameData::VibrationOpen;
    hooks.cardFaceIndex = [] { return GameConst::Get().cardFaceIndex; };
    hooks.cardBackIndex = [] { return GameConst::Get().cardBackIndex; };
    hooks.resetCardFace = [] { GameConst::Get().cardFaceIndex = 0; };
    hooks.describeExperiments = DescribeExperiments;
    hooks.updateBannerPosition = [] { ADClient::Instance()->UpdateBannerPos(); };

    experiment::Requests& requests = experiment::Requests::Get();
    requests.showBanner.Subscribe([](bool show) { ADClient::Instance()->SetBannerADVisibility(show); });
    requests.report.Subscribe([](const auto& report) { FireBaseLogManger::Instance()->LogExperiment(report); });
}

}  // namespace spades
