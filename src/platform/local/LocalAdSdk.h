#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <optional>

#include "platform/local/WorkerThread.h"
#include "platform/services/AdSdk.h"

namespace platform {

class Journal;
struct Platform;

// Stands in for the advert SDK, with a UI thread and a callback thread as on a phone, and without a network.
// AdvertPages draws what it shows.
class LocalAdSdk final : public AdSdk {
public:
    enum class Kind { Banner, Interstitial, Video };

    // The ways in which a real SDK lets its user down, for tests. Set them before it is used.
    struct Faults {
        // It says that a configuration update is under way.
        bool updating = false;
        // It never calls back about its start-up.
        bool silent = false;
        // No advert loads.
        bool unloaded = false;
        // Making the advert objects throws, and so does asking for a video.
        bool failing = false;
    };

    struct Display {
        bool banner = false;
        // Of the banner above the screen's lower edge, in pixels.
        int bannerLift = 0;
        std::optional<Kind> page;
    };

    // In canvas units.
    static constexpr float kBannerHeight = 150;

    // That of this run.
    static LocalAdSdk& Get();

    explicit LocalAdSdk(Platform& platform);
    ~LocalAdSdk() override;

    Faults faults;
    // Makes it slow: nothing that is posted runs until the thread is let go.
    void HoldUiThread(bool held) { ui_.Hold(held); }
    void ComeToRest();

    // --- For the pages.
    Display GetDisplay();
    void ReportWatchedOut();
    void ClosePage();

    // A stand-in has no use for these settings.
    void AddTestDevice(const std::string&) override {}
    void SetAttributionEnabled(bool) override {}
    void SetPreferedBannerSize(int) override {}
    void EnableAnalyticsReports() override {}
    void OnOrientationChange(int) override {}

    void Initialize(const std::string& domain, const std::string& localConfig) override;
    void SetConfigUpdateListener(Task onUpdated) override { onConfigUpdated_ = std::move(onUpdated); }
    bool CheckConfigUpdate() override;
    int GetSuggestBannerAdHeight() override;
    void RunOnUiThread(Task task) override { Post(ui_, std::move(task)); }
    void SetMediationInitListener(Task onInitialized) override { onMediationStarted_ = std::move(onInitialized); }
    void Enter(Stage stage) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& placement, int positionCode) override;
    std::shared_ptr<InterstitialAd> GetInterstitialAd(const std::string& placement) override;
    bool ShowInterAd(const std::string& placement, int placeId) override;
    void LoadRewardAd(std::shared_ptr<AdListener> listener) override { Load(Kind::Video, std::move(listener)); }
    bool IsRewardAdLoaded() override;
    bool ShowReward() override;

private:
    class Banner;
    class Interstitial;

    void Post(WorkerThread& thread, Task task);
    void Tell(Kind kind, std::function<void(AdListener&)> news);
    void Load(Kind kind, std::shared_ptr<AdListener> listener);
    bool IsLoaded(Kind kind);
    bool OpenPage(Kind kind, const std::string& placement);
    void ThrowIfFailing() const;

    Journal& journal_;
    const std::thread::id mainThread_ = std::this_thread::get_id();
    // Set by a host that wants runs which repeat exactly: the threads then never run beside the main one.
    bool inLockstep_ = false;
    Task onConfigUpdated_;
    Task onMediationStarted_;

    std::mutex mutex_;
    // By kind; set once it has been asked to load.
    std::array<std::shared_ptr<AdListener>, 3> listeners_;
    Display display_{.banner = true};

    WorkerThread ui_;
    WorkerThread callbacks_;
};

}  // namespace platform
