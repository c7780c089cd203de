#include "screens/menus/GameSettings.h"

#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "framework/sound/SoundManager.h"
#include "platform/Platform.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades::settings {

void SetQuickGame(bool quick) {
    GameConst::Get().quickGame = quick;
    GameConst::GameConfigSetting();
    SoundManager::PlaySound(SoundType::SwitchBtn);
}

void SetSound(bool on) {
    GameConst::Get().soundsOpen = on;
    GameConst::GameConfigSetting();
    if (on) SoundManager::PlaySound(SoundType::SwitchBtn);
}

void SetVibration(bool on) {
    GameData::SetVibrationOpen(on);
    if (on) SoundManager::PlaySound(SoundType::SwitchBtn);
}

void SetShowSuit(bool on) {
    GameConst::Get().showSuit = on;
    SoundManager::PlaySound(SoundType::SwitchBtn);
    if (const Handle<GameModule> table = BannerStrategy::FindGameModule()) table->SetCardSuitBg();
}

void OpenPrivacyPolicy() {
    platform::Platform& platform = platform::Platform::Get();
    platform.browser->Open(platform.deployment.PrivacyUrl());
}

}  // namespace spades::settings
