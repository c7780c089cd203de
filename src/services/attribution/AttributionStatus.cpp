/*
 * Finds the install's source in a chain of routines, each awaiting the next: flag defaults,
 * attribution service, remote fetch, activation. platform_ starts as organic, may take the
 * reported network, and is replaced last if a remote flag is set. The queries read these fields
 * and the remote flags, so their answers are final only once the chain has ended.
 */
#include "services/attribution/AttributionStatus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "services/Reply.h"

namespace spades {

using platform::RemoteConfig;

namespace {

constexpr const char* kFromIap = "fromIAPAD";
constexpr const char* kFromIaa = "fromIAAAD";
constexpr float kAttributionPollSeconds = 0.1f;

RemoteConfig& Remote() {
    return *platform::Services::Get().remoteConfig;
}

}  // namespace

Routine AttributionStatus::intitializeAsync() {
    const Reply<> defaultsSet;
    Remote().SetDefaults({{kFromIap, false}, {kFromIaa, false}}, defaultsSet);
    co_await defaultsSet.Arrival();
    co_await UpdateAttributioDataAsync(nullptr);
}

Routine AttributionStatus::UpdateAttributioDataAsync(std::function<void()> callback) {
    updateCallback_ = std::move(callback);
    const Reply<std::optional<platform::Attribution::Source>> attribution;
    platform::Services::Get().attribution->GetAttribution(attribution);
    co_await attribution.Arrival(kAttributionPollSeconds);
    // No source, or the organic network, leaves both fields untouched. The campaign name then
    // stays empty, which isIAAUser relies on.
    if (const auto& source = *attribution; source && source->network != organicName) {
        platform_ = source->network;
        campaignName_ = source->campaign;
    }
    co_await UpdateFirebaseDataAsync();
}

Routine AttributionStatus::UpdateFirebaseDataAsync() {
    Log("Fetching data...");
    const Reply<RemoteConfig::FetchInfo> fetch;
    Remote().Fetch(std::chrono::seconds(0), fetch);
    co_await fetch.Arrival();
    co_await FetchComplete(*fetch);
}

Routine AttributionStatus::FetchComplete(RemoteConfig::FetchInfo fetch) {
    // Either early return keeps the platform that the attribution service gave and skips the
    // callback.
    if (!fetch.completed) co_return LogError("Retrieval hasn't finished.");
    if (fetch.status != RemoteConfig::kSuccess) {
        co_return LogError("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", fetch.status);
    }
    const Reply<> activated;
    Remote().Activate(activated);
    co_await activated.Arrival();
    // The flags are read after the activation has been answered, and this is the last write to
    // platform_, which is what lets them outrank the network.
    if (Remote().GetFlag(kFromIap) || Remote().GetFlag(kFromIaa)) platform_ = googleadsName;
    Log("Remote data loaded and ready for use. Last fetch time {0}.", FormatDate(fetch.time, "%m/%d/%Y %H:%M:%S"));
    if (updateCallback_) updateCallback_();
}

bool AttributionStatus::isOfferWallUser() const {
    // The list is in lower case, hence ToLower: "Mistplay" matches, "Organic" does not.
    return std::ranges::count(offerwallPlatform, ToLower(platform_)) > 0;
}

bool AttributionStatus::isIAPUser() const {
    // The space belongs to the match: "Summer IAP" counts, "IAP_Summer" does not.
    return Remote().GetFlag(kFromIap) || campaignName_.find(" IAP") != std::string::npos;
}

bool AttributionStatus::isIAAUser() const {
    return Remote().GetFlag(kFromIaa) || !campaignName_.empty();
}

void AttributionStatus::printStatus() const {
    const auto text = [](bool flag) { return flag ? "True" : "False"; };
    Log("platform : {0}, iaa: {1}, iap: {2}, offerwall: {3}", platform_, text(isIAAUser()), text(isIAPUser()),
        text(isOfferWallUser()));
}

}  // namespace spades
