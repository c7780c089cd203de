/*
 * Loads the stored state behind a progress bar and then lets the table's state machine begin the
 * first round. The loading runs to its end inside OnStart, before the bar starts to move, so the
 * percentage follows an animation and not the work done. GameInit fixes the order of the loading:
 * who the user is, then the login day, then the experiments, settings and progress that depend on
 * these. The hand-over is a single flag set by a delayed callback.
 */
#include "core/flow/LobbyModule.h"

#include "ai/adapters/LibraryHost.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/SpriteManger.h"
#include "framework/effects/ColorManager.h"
#include "framework/l10n/LanguageService.h"
#include "framework/storage/PlayPrefConstant.h"
#include "framework/storage/VersionManager.h"
#include "framework/timing/DelayManager.h"
#include "framework/timing/TimeUtility.h"
#include "framework/ui/UIManager.h"
#include "platform/Platform.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/goals/TaskInfoManager.h"
#include "progression/profile/HeadInfoManger.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "screens/tutorial/GuideManager.h"
#include "services/ads/GameStrategyManager.h"
#include "services/experiments/AIStrategy.h"

namespace spades {

REGISTER_COMPONENT(LobbyModule);

namespace {

// Just after the bar is full.
constexpr float kStartDelay = 0.55f;
// Stands for a first start from before versions were recorded: an old hand, who needs no tutorial.
constexpr int kUnrecordedVersion = 10000;

void StoreToday(const char* key) {
    Prefs::SetString(key, FormatDate(Time::Now(), TimeUtility::kShortDatePattern));
}

// Notes today as the last login, and tells whether the one before was on an earlier day. A date that was never
// stored is no format error: it only restarts the record as a damaged one does.
bool LogInToday() {
    // RegisterStart has already stored today for a new user, so the date parses here and the first
    // day does not count as a new one.
    const auto lastLogin = ParseDate(Prefs::GetString(PlayPrefConstant::LastLoginTime), TimeUtility::kShortDatePattern);
    if (!lastLogin) {
        if (Prefs::HasKey(PlayPrefConstant::LastLoginTime)) LogError("DateTime Format Error!");
        StoreToday(PlayPrefConstant::FirstLoginTime);
    }
    StoreToday(PlayPrefConstant::LastLoginTime);
    // Compares whole days: a last login on the 3rd gives true at 00:10 on the 4th, and false for
    // later starts that day. A missing or damaged date gives false as well.
    return lastLogin && StartOfDay(Time::Now()) > *lastLogin;
}

void LoadFlags(bool isNewDay) {
    // The daily values start again on a new day; on the same day the round count is read back and
    // the double flag is left as it is.
    GameData::SetTodayRoundCount(isNewDay ? 0 : GameData::GetInt(GameData::todayRoundCountKey));
    if (isNewDay) GameData::SetHasGiveUpDouble(false);
    GameData::SetHasShowBagPenalty(GameData::GetBool(GameData::hasShowBagPenaltyDialogKey, false));
    GameData::SetShouldShowNewGameMode(GameData::GetBool(GameData::shouldNewGameModuleDialogKey, false));
    // The presence of the key is what counts here, not the value stored under it.
    GameData::SetHasClickRuleInfoBtn(GameData::HasKey(GameData::hasClickRuleInfoBtn_Key));
}

}  // namespace

void LobbyModule::Load(const Fields& fields) {
    UIModuleBase::Load(fields);
    fields.Require("progressImage", progressImage_);
    fields.Require("progressText", progressText_);
}

void LobbyModule::OnCreate() {
    UIModuleBase::OnCreate();
    Input::SetMultiTouch(false);
}

void LobbyModule::OnStart() {
    platform::Platform::Get().haptics->Init();
    GameInit();
    // Only a stored 0 means that a turn was left unfinished. The default of 1 makes a first start
    // count as having no game to go on with.
    GameData::SetIsPlayingLastGame(GameData::GetInt(GameData::isTurnOverKey, 1) == 0);
    // The test is the same as above but the default is 0, so a missing key allows the ad.
    GameData::SetCanShowShuffleAd(GameData::GetInt(GameData::canShowShuffleAdKey, 0) == 0);
    PreLoadModule();
    // The delay and the bar are started together after the loading, so a slow load does not
    // shorten the time the bar is seen.
    DelayManager::DelayCallBack(kStartDelay, StartGame);
    LoadingAnime();
}

void LobbyModule::OnUpdate() {
    // The cast cuts off the fraction, so a fill of 0.999 still reads 99%.
    progressText_->Set(Format("{0}%", static_cast<int>(progressImage_->Fill() * 100)));
}

void LobbyModule::GameInit() {
    LanguageService::Instance();
    // Has to be read before RegisterStart, which stores this very key and so makes the user a
    // known one from the next start on.
    const bool isNewUser = !Prefs::HasKey(PlayPrefConstant::IsNewPlayer);
    GuideManager::InitGuideState(isNewUser);
    RegisterStart(isNewUser);
    const bool isNewDay = LogInToday();
    LoadFlags(isNewDay);

    // LoadSetting asks the theme strategy which screen set is in use, so the strategies are set up
    // before it.
    GameStrategyManager::Instance()->InitAllStrategy();
    GameConst::LoadSetting();
    PlayerRank::RankLoad();
    PlayerAchievement::GetInstance().LoadData();
    HeadInfoManger::LoadHeadInfo();
    RoundInfoList::GetInstance().LoadRoundInfo();
    SpriteManger::Init();
    SpriteManger::PrepareLanguageSprites();
    AIStrategy::Init(isNewUser);
    library_host::Init();
    ColorManager::InitColorList();
    TaskInfoManager::Instance()->InitTaskInfo();
    DailyTaskManager::Instance()->InitDailyTaskInfo(isNewDay);
    AchievementManager::Instance()->InitAchievementInfo();
    CollectCardFaceManager::Instance()->InitCollectCardFaceInfo();
}

void LobbyModule::SetInvariantCulture(bool isNewUser) {
    const char* key = GameData::isInvariantCultureUser_Key;
    // A returning user who lacks the key stays without it, which keeps those users distinguishable
    // from the marked ones.
    if (isNewUser || Prefs::HasKey(key)) Prefs::SetInt(key, 1);
}

void LobbyModule::RegisterStart(bool isNewUser) {
    SetInvariantCulture(isNewUser);
    Prefs::SetInt(PlayPrefConstant::IsNewPlayer, 1);
    if (isNewUser) {
        GameData::Get().isFirstIn = true;
        StoreToday(PlayPrefConstant::FirstLoginTime);
        StoreToday(PlayPrefConstant::LastLoginTime);
        VersionManager::SetFirstLoginVersion();
    } else {
        VersionManager::SetCurrentVersion();
        if (VersionManager::FirstLoginVersion() == kUnrecordedVersion) GuideManager::ClosePlayGuide(true);
    }
}

void LobbyModule::PreLoadModule() {
    for (const char* name : {"SettingModule", "RankModule", "QuitGameModule", "NewGameModule", "RoundCompleteModule"}) {
        UIManager::GetInstance().PreLoadModule(name, CanvasType::UICanvas);
    }
}

void LobbyModule::StartGame() {
    // The state machine sees the flag at its next poll. Its instance belongs to the game scene, so
    // that scene must be loaded by the time the delay has run out.
    GameFSM::Instance()->isGame = true;
}

void LobbyModule::LoadingAnime() {
    // The steps add up to 0.3 + 0.15 + 0.05 = 0.5 seconds. kStartDelay has to stay above that sum,
    // or the round begins before the bar is full.
    tween::Sequence(this)
        .Then(tween::Fill(progressImage_, 0.98f, 0.3f))
        .Wait(0.15f)
        .Then(tween::Fill(progressImage_, 1, 0.05f));
}

}  // namespace spades
