#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Time.h"
#include "framework/SingletonMono.h"
#include "services/ads/AdTypes.h"

namespace spades {

struct AdErrorEventArgs;
class IConfigUtilityClient;
class MainThreadQueue;

// The one place through which the game shows adverts. It also assigns the experiment groups that the adverts depend on,
// so it has to exist before the start-up screen marks the player as known.
class ADClient : public SingletonMono<ADClient> {
public:
    static constexpr const char* lastShowInterstitalTimeKey = "last_Show_Interstital_Time_Key";
    static constexpr const char* lastShowInterstitalLevelKey = "last_Show_Interstital_level_Key";

    // What was last asked for. Nothing resets it.
    struct Pending {
        RewardType rewardType = RewardType::Default;
        FullADType fullADType = FullADType::ChangeGame;
    };
    static Pending& Get() { return PerRun<Pending>(); }

    // Starts a video for that reward. False when none is ready, which the caller explains with the tip "Noads".
    static bool OfferVideo(RewardType type);
    // Calls `pay` for each video of that type that is watched out, as long as the owner lives.
    static void OnReward(Handle<Object> owner, RewardType type, std::function<void()> pay);

    ADClient();
    ~ADClient() override;

    bool RewardVideoReady() const;
    bool IsRewardADReady() const { return RewardVideoReady(); }
    void RequestRewardedVideo();
    // For Get().rewardType.
    void TryShowRewardVideo();

    // For Get().fullADType. GameStrategyManager::OfferInterstitial applies the pacing first.
    void TryShowInterstitalAD(std::function<void(bool shown)> callback = nullptr);
    static DateTime LastShowInterstitalTime();
    static int LastShowInterstitalLevel();
    static void SetLastShowInterstitalLevel(int level);

    // Requests the banner, once in a run.
    void TryShowBannerAd();
    void SetBannerADVisibility(bool show);
    // In canvas units.
    float UIBannerAdHeight();
    void UpdateBannerPos();

    // The client makes no native adverts, so these never find one, and nothing attaches the handlers below to its
    // native listener.
    void InitNativeAd() {}
    void LoadNativeAd();
    bool IsNativeAdLoad() const;
    std::any GetValidNativeAd() const;
    void ReLoadNativeAd(const std::any& nativeAd);
    void CheckNativeAdState() const;
    static void OnMediaDownloaded() { LogNativeAdEvent("OnMediaDownloaded"); }
    static void OnNativeAdShow() { LogNativeAdEvent("OnNativeAdShow"); }
    static void OnSuccess() { LogNativeAdEvent("OnSuccess"); }
    static void OnFailure(const AdErrorEventArgs& /*error*/) { LogNativeAdEvent("OnFailure"); }
    static void OnOnClick() { LogNativeAdEvent("OnOnClick"); }

    // No banner and no interstitial; videos still play. It cannot be taken back.
    static bool DontShowADEveryAgain();
    void SetDontShowADEveryAgain(bool dontShow);
    static bool ShouldShowBannerAD() { return !DontShowADEveryAgain(); }

private:
    void Init() override;
    void OnUpdate() override;
    void OnFocus(bool focused) override;
    void DestroyFunc() override;

    static void LogNativeAdEvent(std::string_view event);
    void AfterInitialize();
    void InitRewardVideoAD();
    void ADLogEvent();
    bool IsInterstitialADLoaded() const;
    Routine ShowRewardVideo();
    Routine ShowInterstitial(std::function<void(bool)> callback);
    Routine ReturnBanner();

    std::unique_ptr<IConfigUtilityClient> configclient_;
    // Shared with the SDK's threads, which may outlive this component.
    std::shared_ptr<MainThreadQueue> executionQueue_;
    bool didShowBannerAd_ = false;
    // In pixels, 0 while unknown; it holds for the screen height at which it was asked.
    float bannerHeight_ = 0;
    int bannerScreenHeight_ = 0;
};

}  // namespace spades
