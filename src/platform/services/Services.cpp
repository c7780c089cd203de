#include "platform/services/Services.h"

#include "engine/core/PerRun.h"
#include "platform/Platform.h"
#include "platform/local/LocalAdSdk.h"
#include "platform/local/LocalServices.h"

namespace platform {

Services& Services::Get() {
    return engine::PerRun<Services>();
}

// Only the advert SDK is given the platform here; services that write to the journal look it up at
// that moment.
Services::Services()
    : ads(std::make_unique<LocalAdSdk>(Platform::Get())),
      analytics(std::make_unique<LocalAnalytics>()),
      attribution(std::make_unique<LocalAttribution>()),
      remoteConfig(std::make_unique<LocalRemoteConfig>()),
      social(std::make_unique<LocalSocialSdk>()),
      storeReview(std::make_unique<LocalStoreReview>()) {}

}  // namespace platform
