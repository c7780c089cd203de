/*
 * Puts each changed setting straight into GameConst or GameData and confirms it with the switch
 * sound, unless sound or vibration was just turned off. Nothing is kept here between calls.
 */
#include "screens/menus/GameSettings.h"

#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "framework/sound/SoundManager.h"
#include "platform/Platform.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades::settings {

namespace {

constexpr const char* kShippedPrivacyPage = "Pages/Privacy";

}  // namespace

void SetQuickGame(bool quick) {
    GameConst::Get().quickGame = quick;
    GameConst::GameConfigSetting();
    SoundManager::PlaySound(SoundType::SwitchBtn);
}

void SetSound(bool on) {
    GameConst::Get().soundsOpen = on;
    GameConst::GameConfigSetting();
    // The new state is in place before the click, and turning sound off makes none.
    if (on) SoundManager::PlaySound(SoundType::SwitchBtn);
}

void SetVibration(bool on) {
    GameData::SetVibrationOpen(on);
    if (on) SoundManager::PlaySound(SoundType::SwitchBtn);
}

void SetShowSuit(bool on) {
    GameConst::Get().showSuit = on;
    SoundManager::PlaySound(SoundType::SwitchBtn);
    // Without a table there is nothing to redraw, and only the setting changes.
    if (const Handle<GameModule> table = BannerStrategy::FindGameModule()) table->SetCardSuitBg();
}

// Tries the deployment's address first, then the shipped HTML page as a file URL; with neither, it
// only logs a warning.
void OpenPrivacyPolicy() {
    platform::Platform& platform = platform::Platform::Get();
    if (const std::string address = platform.deployment.PrivacyUrl(); !address.empty()) {
        platform.browser->Open(address);
    } else if (const auto page = engine::resources::Find(kShippedPrivacyPage, ".html")) {
        platform.browser->Open(platform::FileUrl(*page));
    } else {
        engine::LogWarning("The privacy page {0} is missing", kShippedPrivacyPage);
    }
}

}  // namespace spades::settings
