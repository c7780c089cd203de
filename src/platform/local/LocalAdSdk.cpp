/*
 * Plays the part of an advert SDK without a network: it keeps what should be on screen, and sends
 * listeners the news a real one would. Loading stores a listener for a kind of advert and reports
 * success or failure at once, as the faults say. Showing a page only sets display_, which
 * AdvertPages polls and draws; that component answers through ReportWatchedOut and ClosePage. The
 * mutex guards the listeners and the display, and callbacks are posted to a worker thread. After
 * the platform has first come to rest, posts from the main thread also wait until both workers are
 * idle.
 */
#include "platform/local/LocalAdSdk.h"

#include <cmath>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"

namespace platform {
namespace {

using Kind = LocalAdSdk::Kind;

std::string NameOf(Kind page) {
    return page == Kind::Video ? "video" : "interstitial";
}

}  // namespace

// A handle without state of its own: its changes go to the SDK's shared display, so the SDK has to
// outlive it.
class LocalAdSdk::Banner final : public BannerView {
public:
    explicit Banner(LocalAdSdk& sdk) : sdk_(sdk) {}

    void SetPosition(int /*positionCode*/, int /*x*/, int y) override {
        const std::scoped_lock lock(sdk_.mutex_);
        // A negative y lifts the banner: -120 becomes a lift of 120.
        sdk_.display_.bannerLift = -y;
    }
    void Load(std::shared_ptr<AdListener> listener) override {
        sdk_.journal_.Report({"advert", "banner", {}});
        sdk_.Load(Kind::Banner, std::move(listener));
    }
    void SetVisibility(bool show, bool /*autopause*/) override {
        const std::scoped_lock lock(sdk_.mutex_);
        sdk_.display_.banner = show;
    }
    bool IsLoaded() override { return sdk_.IsLoaded(Kind::Banner); }
    int GetSuggestHeight() override { return sdk_.GetSuggestBannerAdHeight(); }
    // Only hides the banner; its listener stays, so IsLoaded doesn't change.
    void Destroy() override { SetVisibility(false, true); }

private:
    LocalAdSdk& sdk_;
};

class LocalAdSdk::Interstitial final : public InterstitialAd {
public:
    explicit Interstitial(LocalAdSdk& sdk) : sdk_(sdk) {}

    void Load(std::shared_ptr<AdListener> listener) override { sdk_.Load(Kind::Interstitial, std::move(listener)); }
    bool IsLoaded() override { return sdk_.IsLoaded(Kind::Interstitial); }

private:
    LocalAdSdk& sdk_;
};

LocalAdSdk& LocalAdSdk::Get() {
    // The cast throws std::bad_cast if the services hold another advert SDK.
    return dynamic_cast<LocalAdSdk&>(*Services::Get().ads);
}

LocalAdSdk::LocalAdSdk(Platform& platform) : journal_(platform.journal) {
    platform.comeToRest.Subscribe([this] {
        // Stays on from the first rest, so from then on callbacks have run by the time a
        // main-thread call that posts them returns.
        inLockstep_ = true;
        ComeToRest();
    });
}

// Each thread posts to the other, so both have to stop before either goes.
LocalAdSdk::~LocalAdSdk() {
    ui_.Stop();
    callbacks_.Stop();
}

void LocalAdSdk::ComeToRest() {
    // Either thread may wake the other, so go on until a whole pass finds that nothing more has run.
    long finished = -1;
    // The different start values force a first pass. If that gives 3 and the second also 3,
    // nothing ran in between and the loop ends; a 4 would call for another pass.
    for (long before = -2; finished != before;) {
        before = std::exchange(finished, ui_.WaitUntilIdle() + callbacks_.WaitUntilIdle());
    }
}

void LocalAdSdk::Post(WorkerThread& thread, Task task) {
    thread.Post(std::move(task));
    // Only the main thread waits. A worker that waited for both to be idle would wait for itself.
    if (std::this_thread::get_id() == mainThread_ && inLockstep_) ComeToRest();
}

void LocalAdSdk::Tell(Kind kind, std::function<void(AdListener&)> news) {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<AdListener> listener = listeners_[static_cast<int>(kind)];
    // Unlocked before posting, because in lockstep Post waits for the callback, which may call
    // back into the SDK and need the mutex. The copied pointer keeps the listener alive even if
    // another Load replaces it.
    lock.unlock();
    Post(callbacks_, [listener, news = std::move(news)] { news(*listener); });
}

void LocalAdSdk::ThrowIfFailing() const {
    if (faults.failing) throw std::runtime_error("The advert stand-in was told to fail");
}

void LocalAdSdk::Initialize(const std::string& /*domain*/, const std::string& /*localConfig*/) {
    engine::Instantiate("Prefabs/Platform/AdvertPages")->SetPersistent();
}

bool LocalAdSdk::CheckConfigUpdate() {
    // When silent, the caller is told of an update whose callback never comes.
    if (faults.updating && !faults.silent) Post(callbacks_, onConfigUpdated_);
    return faults.updating;
}

int LocalAdSdk::GetSuggestBannerAdHeight() {
    return static_cast<int>(std::lround(kBannerHeight * engine::Screen::PixelsPerUnit()));
}

void LocalAdSdk::Enter(Stage stage) {
    // Other stages are ignored; only Create is answered, unless the SDK is silent.
    if (stage == Stage::Create && !faults.silent) Post(callbacks_, onMediationStarted_);
}

std::shared_ptr<BannerView> LocalAdSdk::CreateBanner(const std::string& /*placement*/, int /*positionCode*/) {
    ThrowIfFailing();
    return std::make_shared<Banner>(*this);
}

std::shared_ptr<InterstitialAd> LocalAdSdk::GetInterstitialAd(const std::string& /*placement*/) {
    ThrowIfFailing();
    return std::make_shared<Interstitial>(*this);
}

void LocalAdSdk::Load(Kind kind, std::shared_ptr<AdListener> listener) {
    {
        const std::scoped_lock lock(mutex_);
        // The new listener takes the place of the last one of its kind, and has to be stored
        // before Tell looks it up.
        listeners_[static_cast<int>(kind)] = std::move(listener);
    }
    Tell(kind, faults.unloaded ? &AdListener::onFailure : &AdListener::onSuccess);
}

bool LocalAdSdk::IsLoaded(Kind kind) {
    const std::scoped_lock lock(mutex_);
    // An advert isn't used up: it is unavailable while its own page is open, and loaded again
    // after that without another Load.
    return listeners_[static_cast<int>(kind)] && !faults.unloaded && display_.page != kind;
}

bool LocalAdSdk::IsRewardAdLoaded() {
    ThrowIfFailing();
    return IsLoaded(Kind::Video);
}

bool LocalAdSdk::ShowInterAd(const std::string& placement, int /*placeId*/) {
    return OpenPage(Kind::Interstitial, placement);
}

bool LocalAdSdk::ShowReward() {
    return OpenPage(Kind::Video, "_rewarded");
}

bool LocalAdSdk::OpenPage(Kind kind, const std::string& placement) {
    // IsLoaded takes the mutex itself, so it is called before the lock below.
    if (!IsLoaded(kind)) return false;
    {
        const std::scoped_lock lock(mutex_);
        // One page at a time, of either kind: with a video open, a loaded interstitial passes the
        // check above but is refused here.
        if (display_.page) return false;
        display_.page = kind;
    }
    journal_.Report({"advert", NameOf(kind), {{"placement", placement}}});
    Tell(kind, [placement](AdListener& listener) { listener.onShow("local", placement); });
    return true;
}

LocalAdSdk::Display LocalAdSdk::GetDisplay() {
    // Asked before locking, as in OpenPage. A banner shows only if it is both loaded and made
    // visible.
    const bool hasBanner = IsLoaded(Kind::Banner);
    const std::scoped_lock lock(mutex_);
    return {hasBanner && display_.banner, display_.bannerLift, display_.page};
}

void LocalAdSdk::ReportWatchedOut() {
    journal_.Report({"advert", "video rewarded", {}});
    // Posted while the page is still open, so ahead of the dismissal that ClosePage posts.
    Tell(Kind::Video, &AdListener::onFinishWithReward);
}

void LocalAdSdk::ClosePage() {
    std::unique_lock lock(mutex_);
    // Taking the page out under the lock lets just one call report the closing; a second one finds
    // none and returns.
    const std::optional<Kind> page = std::exchange(display_.page, std::nullopt);
    lock.unlock();
    if (!page) return;
    journal_.Report({"advert", NameOf(*page) + " closed", {}});
    Tell(*page, &AdListener::onDismiss);
}

}  // namespace platform
