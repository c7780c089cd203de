// A libFuzzer target: stores its input as one of the game's files, and has the game load that file.
// An input is the file's name, a line break and the content.
#include <unistd.h>

#include <cstdint>
#include <map>

#include "app/GameRun.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameData.h"
#include "core/scoring/RoundInfoList.h"
#include "core/undo/CancelInit.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "progression/goals/AchievementManager.h"
#include "progression/goals/DailyTaskManager.h"
#include "progression/profile/HeadInfoManger.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "services/ads/GameStrategyManager.h"

namespace {

using namespace engine;
using namespace spades;
namespace fs = std::filesystem;

// Laying the snapshots out needs a table, so this goes as far as the check that lets them through.
void LoadSnapshots() {
    try {
        std::vector<CancelInit> stack;
        const std::optional<std::string> text = files::Read(files::InDataFolder("PlayerMove.json"));
        FromJson(Json::Parse(text.value_or("")).At("cancelList"), stack);
        for (const CancelInit& snapshot : stack) snapshot.IsPossible();
    } catch (const std::runtime_error& refused) {
        // Refusing a file is in order.
        Log("PlayerMove.json refused: {0}", refused.what());
    }
}

// Only a game in progress reads the rules it was begun with.
void LoadRulesOfAGameInProgress() {
    GameData::SetInt(GameData::isRoundOverKey, 0);
    GameConst::LoadSetting();
}

void LoadRank() {
    PlayerRank::RankLoad();
    PlayerRank::GetExpInfo();
}

void LoadStatistics() {
    PlayerAchievement& statistics = PlayerAchievement::GetInstance();
    statistics.LoadData();
    statistics.GetAllRoundCount();
    statistics.GetAllGameCount();
}

void LoadHistory() {
    GameConst::LoadSetting();
    RoundInfoList::GetInstance().LoadRoundInfo();
}

void LoadAchievements() {
    AchievementManager::Instance()->InitAchievementInfo();
    AchievementManager::Instance()->GetCompleteCount();
}

// By file name. None of them may throw.
const std::map<std::string_view, void (*)()> kLoaders{
    {"commit.list", files::Recover},
    {"prefs.json", HeadInfoManger::LoadHeadInfo},
    {"GameSetting.xml", GameConst::LoadSetting},
    {"SoloGameRule.xml", GameConst::LoadSetting},
    {"PartnerGameRule.xml", GameConst::LoadSetting},
    {"CompetitionGameRule.xml", GameConst::LoadSetting},
    {"RuleThisGame.xml", LoadRulesOfAGameInProgress},
    {"RankData.xml", LoadRank},
    {"SoloData.xml", LoadStatistics},
    {"PartData.xml", LoadStatistics},
    {"CompData.xml", LoadStatistics},
    {"RoundInfo.json", LoadHistory},
    {"PlayerMove.json", LoadSnapshots},
    {"AchievementInfo.json", LoadAchievements},
    {"DailyTaskSaveInfo.json", [] { DailyTaskManager::Instance()->InitDailyTaskInfo(false); }},
    {"CollectCardFaceInfo.json", [] { CollectCardFaceManager::Instance()->InitCollectCardFaceInfo(); }},
    {"spades_config.json", [] { GameStrategyManager::Instance()->InitAllStrategy(); }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    constexpr int kRejected = -1;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t end = input.find('\n');
    const auto loader = kLoaders.find(input.substr(0, end));
    if (end == std::string_view::npos || loader == kLoaders.end()) return kRejected;

    Options options;
    options.dataFolder = fs::temp_directory_path() / Format("spades-fuzz-{0}", getpid());
    options.seed = 1;
    {
        const GameRun run(options);
        console::SetEnabled(false);
        files::SetSyncEnabled(false);
        files::Replace(files::InDataFolder(loader->first), input.substr(end + 1));
        // What the loader stores stays in memory until the end, as in a frame.
        const files::Transaction frame;
        loader->second();
    }
    fs::remove_all(options.dataFolder);
    return 0;
}
