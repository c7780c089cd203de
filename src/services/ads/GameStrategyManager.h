#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "framework/SingletonMono.h"
#include "services/ads/ADShowStrategy.h"

namespace spades {

// Holds the strategy file of this run, and downloads the one for the next.
class GameStrategyManager : public SingletonMono<GameStrategyManager> {
public:
    // Shows an interstitial if the occasion's record lets it.
    static void OfferInterstitial(FullADType occasion);

    void InitAllStrategy();

    static std::filesystem::path OnlineFilePath();
    static bool IsOnlineFileExist();

    // Empty until InitAllStrategy.
    std::optional<StrategyConfig> strategyConfig;

private:
    void InitStrategyConfig();
    static std::string GetConfigString();
    static Routine DownloadOnlineFile();
};

}  // namespace spades
