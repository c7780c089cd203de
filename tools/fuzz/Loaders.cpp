// A libFuzzer target: stores its input as one of the game's files, then loads the game's records as a start does.
// An input is the file's name, a line break and the content.
#include <unistd.h>

#include <cctype>
#include <cstdint>

#include "app/GameRun.h"
#include "core/rules/GameConst.h"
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
void ReadSnapshots(std::string_view text) {
    try {
        std::vector<CancelInit> stack;
        FromJson(Json::Parse(text).At("cancelList"), stack);
        for (const CancelInit& snapshot : stack) snapshot.IsPossible();
    } catch (const std::runtime_error&) {
        // Refusing a file is in order.
    }
}

// None of these may throw.
void LoadRecords() {
    files::Recover();
    GameStrategyManager::Instance()->InitAllStrategy();
    GameConst::LoadSetting();
    PlayerRank::RankLoad();
    PlayerRank::GetExpInfo();
    PlayerAchievement::GetInstance().LoadData();
    PlayerAchievement::GetInstance().GetAllRoundCount();
    PlayerAchievement::GetInstance().GetAllGameCount();
    HeadInfoManger::LoadHeadInfo();
    RoundInfoList::GetInstance().LoadRoundInfo();
    DailyTaskManager::Instance()->InitDailyTaskInfo(false);
    AchievementManager::Instance()->InitAchievementInfo();
    CollectCardFaceManager::Instance()->InitCollectCardFaceInfo();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    constexpr int kRejected = -1;
    constexpr std::size_t kLongestName = 40;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const std::size_t end = input.find('\n');
    const std::string_view name = input.substr(0, end);
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_'; };
    if (end > kLongestName || name.empty() || name.front() == '.' || !std::ranges::all_of(name, isPlain))
        return kRejected;
    const std::string_view content = input.substr(end + 1);

    Options options;
    options.dataFolder = fs::temp_directory_path() / Format("spades-fuzz-{0}", getpid());
    options.seed = 1;
    {
        const GameRun run(options);
        console::SetEnabled(false);
        files::SetSyncEnabled(false);
        files::Replace(files::InDataFolder(name), content);
        LoadRecords();
        if (name == "PlayerMove.json") ReadSnapshots(content);
    }
    fs::remove_all(options.dataFolder);
    return 0;
}
