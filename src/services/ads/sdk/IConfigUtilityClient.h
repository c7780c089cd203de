#pragma once

#include <any>
#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/Prelude.h"
#include "services/ads/sdk/AdListeners.h"

namespace spades {

// Of the SDK that the client is written for.
struct ConfigUtilityVersion {
    static constexpr const char* Build = "2.0";
    static constexpr const char* IosVersion = "3.4.8";
};

enum class BannerSize {
    Banner_Smart = 1,
    Banner_Height_50,
    Banner_Height_90,
    Banner_320_50,
    Banner_768_90,
    Banner_Adaptive
};
enum class BannerPosition { Top = 1, Bottom };

// A client of the advert SDK, for the main thread. A question blocks until the SDK's UI thread has answered; its "Co"
// form waits across frames instead.
class IConfigUtilityClient {
public:
    using Callback = std::function<void(bool)>;

    virtual ~IConfigUtilityClient() = default;

    // Calls back exactly once, on the main thread, when the SDK is ready or its time is up.
    virtual void initialize(Handle<Component> owner, std::function<void()> initializeCallback) = 0;
    virtual void UpdateOrientation(int targetOri) = 0;
    virtual void CleanUp() = 0;

    // Heights are in pixels.
    virtual int getSuggestBannerAdHeight() = 0;
    virtual int getCurrentSuggestBannerAdHeight() = 0;
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    void SetBannerVisibility(bool show) { SetBannerVisibility(show, true); }
    virtual void SetBannerVisibility(bool show, bool autopause) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual Routine IsBannerLoadedCo(Callback callback) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual Routine IsInterstitialLoadedCo(int placeid, Callback callback) = 0;
    virtual bool ShowInterstitial(int placeid) = 0;
    virtual Routine ShowInterstitialCo(int placeid, Callback callback) = 0;

    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual Routine IsRewardLoadedCo(Callback callback) = 0;
    virtual bool ShowRewardAd() = 0;
    virtual Routine ShowRewardAdCo(Callback callback) = 0;

    virtual void LoadOpenAd() = 0;
    virtual bool IsOpenAdLoaded(int placeid) = 0;
    virtual Routine IsOpenAdLoadedCo(int placeid, Callback callback) = 0;
    virtual bool ShowOpenAd(int placeid) = 0;
    virtual Routine ShowOpenAdCo(int placeid, Callback callback) = 0;

    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdLoaded() = 0;
    // The SDK's own object, or nothing.
    virtual std::any GetValidNativeAd() = 0;
    virtual void ReloadNativeAd(const std::any& nativead) = 0;

    // Runs the action on the owner after the delay. Without an owner it runs at once, or not at all.
    void TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed) const {
        TryInvoke(ActionWrapper(std::move(action)), delay, directCallIfFailed);
    }
    // The same for a routine, which without an owner runs on by itself, and for one that is made when its time comes.
    void TryInvoke(Routine routine, float delay, bool directCallIfFailed) const {
        Log("Delay Run function in {0} second", delay);
        if (ownerRef) {
            ownerRef->StartRoutine(RoutineWrapper(std::move(routine), delay));
        } else if (directCallIfFailed) {
            routines::Start({}, std::move(routine));
        }
    }
    void TryInvoke(std::function<Routine()> makeRoutine, float delay, bool directCallIfFailed) const {
        TryInvoke(MakeWrapper(std::move(makeRoutine)), delay, directCallIfFailed);
    }

    const std::shared_ptr<BannerAdListener> bannerListener = std::make_shared<BannerAdListener>();
    const std::shared_ptr<InterstitialAdListener> interadListener = std::make_shared<InterstitialAdListener>();
    const std::shared_ptr<RewardVideoAdListener> rewardListener = std::make_shared<RewardVideoAdListener>();
    const std::shared_ptr<InterstitialAdListener> openadListener = std::make_shared<InterstitialAdListener>();
    const std::shared_ptr<UniNativeAdListener> nativeListener = std::make_shared<UniNativeAdListener>();

protected:
    // Runs the client's routines.
    Handle<Component> ownerRef;

private:
    static Routine ActionWrapper(std::function<void()> action) {
        action();
        co_return;
    }
    static Routine MakeWrapper(std::function<Routine()> makeRoutine) { co_await makeRoutine(); }
    static Routine RoutineWrapper(Routine routine, float delay) {
        co_await Wait(delay);
        co_await std::move(routine);
    }
};

}  // namespace spades
