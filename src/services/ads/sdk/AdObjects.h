#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/services/AdSdk.h"

namespace spades {

// The SDK's advert objects and how far their creation has come. Any thread; the SDK's threads share in owning it.
class AdObjects : public std::enable_shared_from_this<AdObjects> {
public:
    AdObjects(platform::AdSdk& sdk, std::string extraStr, int bannerSize)
        : sdk_(sdk), extraStr_(std::move(extraStr)), bannerSize_(bannerSize) {}

    // Has the objects made on the UI thread. Only the first call does anything.
    void initialAdManager();
    bool IsReady() const { return adCreatingFinished && maxFinished; }

    // Null until they are made, and for good when that failed.
    std::shared_ptr<platform::BannerView> adview() const { return Read(adview_); }
    std::shared_ptr<platform::InterstitialAd> interad() const { return Read(interad_); }
    std::shared_ptr<platform::UniNativeAd> nativead() const { return Read(nativead_); }
    std::shared_ptr<platform::InterstitialAd> openad() const { return Read(openad_); }
    std::string InterPlacement() const { return "inter" + extraStr_; }

    // Successfully or not.
    std::atomic<bool> adCreatingFinished = false;
    // The mediation layer has started.
    std::atomic<bool> maxFinished = false;

private:
    void Create();
    template <class T>
    std::shared_ptr<T> Read(const std::shared_ptr<T>& field) const {
        const std::scoped_lock lock(mutex_);
        return field;
    }

    platform::AdSdk& sdk_;
    const std::string extraStr_;
    const int bannerSize_;
    std::atomic<bool> adCreating_ = false;
    mutable std::mutex mutex_;
    std::shared_ptr<platform::BannerView> adview_;
    std::shared_ptr<platform::InterstitialAd> interad_;
    std::shared_ptr<platform::UniNativeAd> nativead_;
    std::shared_ptr<platform::InterstitialAd> openad_;
};

}  // namespace spades
