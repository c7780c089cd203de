/*
 * Creates the advert objects on the SDK's UI thread and records the progress in two atomic flags.
 * Creation may be requested both by the config update callback and by the client's timeout, and
 * the first request wins.
 */
#include "services/ads/sdk/AdObjects.h"

#include "services/ads/sdk/ConfigUtilityClient.h"

namespace spades {

using Stage = platform::AdSdk::Stage;

void AdObjects::initialAdManager() {
    Log("Enter initialAdManager");
    // The exchange tests and sets in one step, so two threads arriving together cannot both go on.
    if (adCreating_.exchange(true)) return;
    sdk_.SetPreferedBannerSize(bannerSize_);
    sdk_.EnableAnalyticsReports();

    // The callbacks hold this pointer, so the object outlives a client that has moved on. It
    // requires that a shared_ptr already owns the object.
    const auto self = shared_from_this();
    const auto mediation = std::make_shared<MediationInitializeListener>();
    mediation->OnMediationInitialized.Subscribe([self] {
        Log("max finished");
        self->maxFinished = true;
    });
    sdk_.RunOnUiThread([self, mediation] {
        try {
            self->sdk_.SetMediationInitListener([mediation] { mediation->onMediationInitialized(); });
            self->Create();
        } catch (const std::exception& error) {
            LogError("{0}", error.what());
        }
        // Set after a failure too, or the waiting client would have to run into its timeout.
        // Objects not reached by then stay null.
        self->adCreatingFinished = true;
    });
}

void AdObjects::Create() {
    // The SDK call is evaluated as an argument, before the lock is taken, so readers on other
    // threads wait only for the assignment.
    const auto keep = [this](auto& field, auto object) {
        const std::scoped_lock lock(mutex_);
        field = std::move(object);
    };
    using Client = ConfigUtilityClient;
    sdk_.Enter(Stage::Create);
    if constexpr (Client::USEINTER) keep(interad_, sdk_.GetInterstitialAd(InterPlacement()));
    if constexpr (Client::USEBANNER)
        keep(adview_, sdk_.CreateBanner("banner" + extraStr_, static_cast<int>(BannerPosition::Bottom)));
    if constexpr (Client::USENATIVE) keep(nativead_, sdk_.GetUniNativeAd(Client::kNativePlacement));
    if constexpr (Client::USEOPEN) keep(openad_, sdk_.GetOpenAd(Client::kOpenPlacement));
    sdk_.Enter(Stage::Start);
    sdk_.Enter(Stage::Resume);
}

}  // namespace spades
