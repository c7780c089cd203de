#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "framework/Prelude.h"
#include "platform/services/Services.h"

namespace spades {

// Where this install came from. A remote flag outranks what the attribution service says.
class AttributionStatus {
public:
    static constexpr const char* organicName = "Organic";
    static constexpr const char* googleadsName = "Google Ads";
    static constexpr std::array offerwallPlatform = {"tapjoy", "mistplay", "playio", "taurusx", "tyrads"};

    // Asks the services. This object has to outlive the routine.
    Routine intitializeAsync();

    const std::string& getPlatform() const { return platform_; }
    bool isOfferWallUser() const;
    // From a campaign for in-app purchases, or for in-app adverts.
    bool isIAPUser() const;
    bool isIAAUser() const;
    void printStatus() const;

private:
    Routine UpdateAttributioDataAsync(std::function<void()> callback);
    Routine UpdateFirebaseDataAsync();
    Routine FetchComplete(platform::RemoteConfig::FetchInfo fetch);

    std::string platform_ = organicName;
    std::string campaignName_;
    std::function<void()> updateCallback_;
};

}  // namespace spades
