#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// What the advert SDK reports about one kind of advert, on a thread of its own.
class AdListener {
public:
    virtual ~AdListener() = default;

    virtual void onSuccess() = 0;
    virtual void onFailure() = 0;
    virtual void onShow(const std::string& source, const std::string& id) = 0;
    virtual void onFinishWithReward() = 0;
    virtual void onClick() = 0;
    virtual void onDismiss() = 0;
};

// What the SDK reports about its native adverts, on a thread of its own.
class NativeAdListener {
public:
    virtual ~NativeAdListener() = default;

    virtual void onSuccess() = 0;
    virtual void onFailure(const std::string& errorMessage) = 0;
    virtual void onClick() = 0;
    virtual void onShow() = 0;
    virtual void onMediaDownloaded() = 0;
};

// The adverts that the game lays out itself. On the UI thread, but for GetFirstValidAd, which takes any.
class UniNativeAd {
public:
    virtual ~UniNativeAd() = default;

    virtual void Load(std::shared_ptr<NativeAdListener> listener) = 0;
    virtual bool IsLoaded() = 0;
    // The SDK's own object, or nothing.
    virtual std::any GetFirstValidAd() = 0;
    virtual void Reload(const std::any& ad) = 0;
};

class BannerView {
public:
    virtual ~BannerView() = default;

    // The offsets are pixels, y down.
    virtual void SetPosition(int positionCode, int x, int y) = 0;
    virtual void Load(std::shared_ptr<AdListener> listener) = 0;
    virtual void SetVisibility(bool show, bool autopause) = 0;
    virtual bool IsLoaded() = 0;
    virtual int GetSuggestHeight() = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    virtual void Load(std::shared_ptr<AdListener> listener) = 0;
    virtual bool IsLoaded() = 0;
};

// The advertising and configuration SDK. After one load it keeps the next advert of that kind loaded by itself.
class AdSdk {
public:
    using Task = std::function<void()>;
    enum class Stage { Create, Start, Resume, Pause, Stop, Destroy };

    virtual ~AdSdk() = default;

    // --- On the main thread.
    virtual void AddTestDevice(const std::string& id) = 0;
    virtual void SetAttributionEnabled(bool enabled) = 0;
    virtual void Initialize(const std::string& domain, const std::string& localConfig) = 0;
    virtual void SetConfigUpdateListener(Task onUpdated) = 0;
    // Whether a configuration update is under way.
    virtual bool CheckConfigUpdate() = 0;
    // In pixels.
    virtual int GetSuggestBannerAdHeight() = 0;

    // --- On any thread.
    virtual void RunOnUiThread(Task task) = 0;
    virtual void SetPreferedBannerSize(int size) = 0;
    virtual void EnableAnalyticsReports() = 0;

    // --- On the UI thread. Any of these may throw.
    virtual void SetMediationInitListener(Task onInitialized) = 0;
    virtual void Enter(Stage stage) = 0;
    virtual void OnOrientationChange(int orientation) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& placement, int positionCode) = 0;
    virtual std::shared_ptr<InterstitialAd> GetInterstitialAd(const std::string& placement) = 0;
    virtual bool ShowInterAd(const std::string& placement, int placeId) = 0;
    virtual void LoadRewardAd(std::shared_ptr<AdListener> listener) = 0;
    virtual bool IsRewardAdLoaded() = 0;
    virtual bool ShowReward() = 0;
    // Native and app-open adverts are optional; an SDK without them has none to give.
    virtual std::shared_ptr<UniNativeAd> GetUniNativeAd(const std::string& /*placement*/) { return nullptr; }
    virtual std::shared_ptr<InterstitialAd> GetOpenAd(const std::string& /*placement*/) { return nullptr; }
    virtual bool ShowOpenAd(const std::string& /*placement*/, int /*placeId*/) { return false; }
};

}  // namespace platform
