#pragma once

#include <chrono>

#include "services/ads/sdk/IConfigUtilityClient.h"

namespace spades {

class AdObjects;

// The client of the platform's advert SDK. Which advert objects it makes is settled here: banners and interstitials,
// but no app-open or native adverts. Videos need no object.
class ConfigUtilityClient final : public IConfigUtilityClient {
public:
    static constexpr bool USEBANNER = true;
    static constexpr bool USEINTER = true;
    static constexpr bool USENATIVE = false;
    static constexpr bool USEOPEN = false;
    static constexpr const char* kNativePlacement = "native";
    static constexpr const char* kOpenPlacement = "open";

    // A blocking question that has no answer by then is answered false.
    static constexpr std::chrono::seconds kPatience{2};

    ConfigUtilityClient();

    void initialize(Handle<Component> owner, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int targetOri) override;
    void CleanUp() override;

    int getSuggestBannerAdHeight() override;
    int getCurrentSuggestBannerAdHeight() override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show, bool autopause) override;
    // To the bottom, whatever is asked.
    void ForceUpdateBannerPosition(BannerPosition /*pos*/) override { SetBannerPos(BannerPosition::Bottom); }
    bool IsBannerLoaded() override { return Ask(BannerLoaded()); }
    Routine IsBannerLoadedCo(Callback callback) override;

    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int /*placeid*/) override { return Ask(InterLoaded()); }
    Routine IsInterstitialLoadedCo(int /*placeid*/, Callback callback) override {
        return Poll(InterLoaded(), callback);
    }
    bool ShowInterstitial(int placeid) override { return Ask(InterShown(placeid)); }
    Routine ShowInterstitialCo(int placeid, Callback callback) override { return Poll(InterShown(placeid), callback); }

    void LoadRewardVideo() override;
    bool IsRewardLoaded() override { return Ask(RewardLoaded()); }
    Routine IsRewardLoadedCo(Callback callback) override { return Poll(RewardLoaded(), callback); }
    bool ShowRewardAd() override { return Ask(RewardShown()); }
    Routine ShowRewardAdCo(Callback callback) override { return Poll(RewardShown(), callback); }

    void LoadOpenAd() override;
    bool IsOpenAdLoaded(int /*placeid*/) override { return Ask(OpenLoaded()); }
    Routine IsOpenAdLoadedCo(int /*placeid*/, Callback callback) override { return Poll(OpenLoaded(), callback); }
    bool ShowOpenAd(int placeid) override { return Ask(OpenShown(placeid)); }
    Routine ShowOpenAdCo(int placeid, Callback callback) override { return Poll(OpenShown(placeid), callback); }

    void LoadNativeAd() override;
    bool IsNativeAdLoaded() override;
    std::any GetValidNativeAd() override;
    void ReloadNativeAd(const std::any& nativead) override;

    // When set, its text replaces the configuration that would be built.
    std::function<std::string()> getLocalConfigFunc;

private:
    // To be put on the UI thread. Empty when there is nothing to ask, which means no.
    using Question = std::function<bool()>;

    Routine AwaitSdk(float timeout, std::function<void()> callback);
    void SetBannerPos(BannerPosition pos);

    bool Ask(Question question);
    Routine Poll(Question question, Callback callback);
    Question BannerLoaded() const;
    Question InterLoaded() const;
    Question InterShown(int placeid) const;
    Question OpenLoaded() const;
    Question OpenShown(int placeid) const;
    Question RewardLoaded() const;
    Question RewardShown() const;
    static Question Loaded(std::shared_ptr<platform::InterstitialAd> ad);
    static Question Missing();

    platform::AdSdk& sdk_;
    std::shared_ptr<AdObjects> objects_;
    BannerSize preferedBannerSize_ = BannerSize::Banner_Adaptive;
    bool isInitialed_ = false;
};

}  // namespace spades
