/*
 * Adapts the advert SDK's callback interfaces to events that other code can subscribe to. Each
 * callback raises the matching event on the thread it arrives on, and some write a log line first.
 * Banner, interstitial and video listeners share one base and differ only in their log settings,
 * while native adverts have an interface of their own.
 */
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "platform/services/AdSdk.h"
#include "services/ads/sdk/SharedEvent.h"

// The SDK's callbacks as events. All of them are raised on the SDK's threads.
namespace spades {

struct AdLoadedEventArgs {
    std::string Source;
    std::string Id;
};

class AdEventListener : public platform::AdListener {
public:
    SharedEvent<> OnSuccess, OnFailure, OnFinishWithReward, OnClick, OnDismiss;
    SharedEvent<const AdLoadedEventArgs&> OnShow;

protected:
    // Only the pointer to the kind is kept, so the text must outlive the listener; the string
    // literals passed below do. With logsFailure false a failure still raises OnFailure, just
    // without a log line.
    AdEventListener(const char* kind, bool logsFailure) : kind_(kind), logsFailure_(logsFailure) {}

private:
    void onSuccess() override {
        engine::Log("{0} ad loaded", kind_);
        OnSuccess();
    }
    void onFailure() override {
        if (logsFailure_) engine::Log("{0} ad failed to load", kind_);
        OnFailure();
    }
    // The arguments are a temporary that ends with this call, so a subscriber that needs the texts
    // later must copy them.
    void onShow(const std::string& source, const std::string& id) override { OnShow({source, id}); }
    void onFinishWithReward() override { OnFinishWithReward(); }
    void onClick() override { OnClick(); }
    void onDismiss() override { OnDismiss(); }

    const char* kind_;
    bool logsFailure_;
};

struct BannerAdListener : AdEventListener {
    BannerAdListener() : AdEventListener("banner", false) {}
};

// The app-open listener is of this type too, so its log lines also say "inter".
struct InterstitialAdListener : AdEventListener {
    InterstitialAdListener() : AdEventListener("inter", true) {}
};

struct RewardVideoAdListener : AdEventListener {
    RewardVideoAdListener() : AdEventListener("reward", true) {}
};

struct AdErrorEventArgs {
    std::string ErrorMsg;
};

class UniNativeAdListener : public platform::NativeAdListener {
public:
    SharedEvent<> OnSuccess, OnClick, OnShow, OnMediaDownloaded;
    SharedEvent<const AdErrorEventArgs&> OnFailure;

private:
    void onSuccess() override { OnSuccess(); }
    // Unlike the other adverts, a native one reports a reason, which is handed on in a temporary
    // and not logged here.
    void onFailure(const std::string& errorMessage) override { OnFailure({errorMessage}); }
    void onClick() override { OnClick(); }
    void onShow() override { OnShow(); }
    void onMediaDownloaded() override { OnMediaDownloaded(); }
};

// Not an SDK interface: ConfigUtilityClient::initialize wraps it in a lambda that shares
// ownership, which keeps the subscribers alive as long as the SDK holds that lambda.
struct ConfigCenterUpdateListener {
    void onConfigCenterUpdated() const {
        engine::Log("config center update successful");
        OnConfigCenterUpdated();
    }
    SharedEvent<> OnConfigCenterUpdated;
};

struct MediationInitializeListener {
    void onMediationInitialized() const {
        engine::Log("Mediation Initialized");
        OnMediationInitialized();
    }
    SharedEvent<> OnMediationInitialized;
};

// A start-up listener of the SDK on which it calls nothing: the two above report the start.
struct AdManagerInitializeListener {};

}  // namespace spades
