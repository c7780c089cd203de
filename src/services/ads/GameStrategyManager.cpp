/*
 * Loads the pacing rules for interstitials at start-up and consults them each time one is offered.
 * A downloaded copy is preferred to the bundled text, and a failure while loading leads back to
 * the bundled one. The download started afterwards only replaces the file on disk, so its rules
 * take effect when InitAllStrategy next reads them.
 */
#include "services/ads/GameStrategyManager.h"

#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "framework/assets/RequireText.h"
#include "framework/net/BehaviorUtil.h"
#include "platform/Platform.h"
#include "services/ads/ADClient.h"
#include "services/ads/AILevelAndLuckyStrategy.h"

namespace spades {
namespace {

constexpr std::size_t kSizeCap = std::size_t{64} << 10;

std::string FallbackText() {
    return RequireText("Data/local_spades_config");
}

bool IsStrategyFile(std::string_view text) {
    try {
        // The parsed value is thrown away; only whether parsing throws matters. InitStrategyConfig
        // reads the file as the same type, so what passes here can be parsed there.
        ReadJson<StrategyConfig>(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

// An answer that is no strategy file, such as a hotel's log-in page, must not replace a good copy.
void KeepDownload(bool succeeded, const WebRequest& request) {
    if (succeeded && IsStrategyFile(request.Body()))
        files::ReplaceAlone(GameStrategyManager::OnlineFilePath(), request.Body());
}

}  // namespace

void GameStrategyManager::OfferInterstitial(FullADType occasion) {
    const std::optional<StrategyConfig>& config = Instance()->strategyConfig;
    // Before InitAllStrategy there is no config, and the offer is silently passed over.
    if (!config || !config->For(occasion).ShouldShowAD()) return;
    ADClient::Get().fullADType = occasion;
    ADClient::Instance()->TryShowInterstitalAD();
}

void GameStrategyManager::InitAllStrategy() {
    try {
        InitStrategyConfig();
    } catch (const std::runtime_error& error) {
        Log("The downloaded strategy file is dropped: {0}", error.what());
        // Setting the file aside keeps the next start from choosing it again. An exception from
        // parsing the bundled text here is not caught and leaves InitAllStrategy.
        files::SetAside(OnlineFilePath());
        strategyConfig = ReadJson<StrategyConfig>(FallbackText());
    }
    StartRoutine(DownloadOnlineFile());
    AILevelAndLuckyStrategy::Init();
}

std::filesystem::path GameStrategyManager::OnlineFilePath() {
    return files::InDataFolder("spades_config.json");
}

bool GameStrategyManager::IsOnlineFileExist() {
    return files::Exists(OnlineFilePath());
}

void GameStrategyManager::InitStrategyConfig() {
    strategyConfig = ReadJson<StrategyConfig>(GetConfigString());
}

std::string GameStrategyManager::GetConfigString() {
    // The choice goes by the file's existence alone; a failed read is not replaced by the bundled
    // text at this point.
    return IsOnlineFileExist() ? files::Read(OnlineFilePath(), kSizeCap).value_or("") : FallbackText();
}

Routine GameStrategyManager::DownloadOnlineFile() {
    std::string server = platform::Platform::Get().deployment.StrategyServer();
    if (server.empty()) {
        Log("The strategy file is not downloaded: no server is set");
        co_return;
    }
    // The path appended below begins with its own slash, so one closing slash is taken off.
    if (server.ends_with('/')) server.pop_back();
    if (server.find("://") == std::string::npos) server.insert(0, "http://");
    co_await BehaviorUtil::DoHttpRequest(WebRequest(server + "/spades/spades_config.json", kSizeCap), KeepDownload);
}

}  // namespace spades
