/*
 * Drives the advert SDK from the game's main thread. Start-up hands the configuration to the SDK,
 * has AdObjects create the adverts, and waits for both of its flags or a time limit. Afterwards
 * each request picks up the advert object it needs, if there is one, and posts work to the SDK's
 * UI thread. Yes-or-no requests are built as a Question, which Ask waits for by blocking and Poll
 * by yielding frames.
 */
#include "services/ads/sdk/ConfigUtilityClient.h"

#include <future>

#include "engine/core/Strings.h"
#include "framework/device/SafeAreaManager.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"
#include "services/ads/sdk/AdObjects.h"
#include "services/ads/sdk/LocalAdConfig.h"

namespace spades {
namespace {

constexpr float kConfigUpdateTimeout = 3;
constexpr float kMediationTimeout = 3;

// The asker keeps this. Once it lets go, a question that has not been put yet is dropped, so that no advert appears
// long after the game gave up on it.
using PendingAnswer = std::shared_ptr<std::future<bool>>;

PendingAnswer Post(platform::AdSdk& sdk, std::function<bool()> question, bool evenIfAbandoned = false) {
    const auto promise = std::make_shared<std::promise<bool>>();
    const auto pending = std::make_shared<std::future<bool>>(promise->get_future());
    // Only a weak pointer to the future is captured; a strong one would keep it from ever
    // expiring, and abandoned questions would still run.
    sdk.RunOnUiThread([=, asker = std::weak_ptr(pending)] {
        bool answer = false;
        try {
            answer = (evenIfAbandoned || !asker.expired()) && question();
        } catch (const std::exception& error) {
            LogError("{0}", error.what());
        }
        // Reached after an exception as well, with the answer false, so a waiting asker is
        // released either way.
        promise->set_value(answer);
    });
    return pending;
}

bool ArrivesWithin(const PendingAnswer& answer, std::chrono::seconds time) {
    // A time of zero only looks and does not wait, which is how Poll uses it.
    return answer->wait_for(time) == std::future_status::ready;
}

}  // namespace

// These first objects are placeholders that keep objects_ from being null before initialize.
// Nothing has been created in them, so loads do nothing and questions are answered false.
ConfigUtilityClient::ConfigUtilityClient()
    : sdk_(*platform::Services::Get().ads), objects_(std::make_shared<AdObjects>(sdk_, "", 0)) {}

void ConfigUtilityClient::initialize(Handle<Component> owner, std::function<void()> initializeCallback) {
    ownerRef = owner;
    isInitialed_ = true;
    const platform::Deployment& deployment = platform::Platform::Get().deployment;
    for (const std::string& id : Words(deployment.Get("adTestDevices"))) sdk_.AddTestDevice(id);
    sdk_.SetAttributionEnabled(true);

    const LocalAdConfig config = getLocalConfigFunc ? LocalAdConfig{getLocalConfigFunc()} : LocalAdConfig::Build();
    Log(config.text);
    sdk_.Initialize(deployment.Get("adDomain"), config.text);
    // The suffix and the banner size are copied in here, so the objects can be made only once the
    // configuration is known, and later changes to either do not reach them.
    objects_ = std::make_shared<AdObjects>(sdk_, config.extraStr, static_cast<int>(preferedBannerSize_));

    const auto configCenter = std::make_shared<ConfigCenterUpdateListener>();
    // Captures the objects and not the client, since this runs on an SDK thread and may come after
    // the client is gone.
    configCenter->OnConfigCenterUpdated.Subscribe([objects = objects_] {
        Log("call initial Admanager in callback");
        objects->initialAdManager();
    });
    // Set before the check below, so that an update finishing quickly still finds its listener.
    sdk_.SetConfigUpdateListener([configCenter] { configCenter->onConfigCenterUpdated(); });

    const bool isUpdating = sdk_.CheckConfigUpdate();
    if (ownerRef) {
        ownerRef->StartRoutine(AwaitSdk(isUpdating ? kConfigUpdateTimeout : 0, std::move(initializeCallback)));
    } else {
        // Without an owner there is nothing to run the wait on. Creation is only requested, and
        // the callback may run before any advert exists.
        objects_->initialAdManager();
        initializeCallback();
    }
}

// Creation is normally requested by the config update callback; this routine requests it itself
// once the timeout has passed. With an update under way that is after 3 seconds, and the wait is
// given up after 3 + 3 = 6. With none the timeout is 0, so the request goes out on the first frame
// with time on the clock and the limit is 3. If everything is ready at the start, the callback
// runs without waiting a frame.
Routine ConfigUtilityClient::AwaitSdk(float timeout, std::function<void()> callback) {
    bool requested = false;
    for (float elapsed = 0; !objects_->IsReady();) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (!requested && elapsed > timeout) {
            Log("timeout for wait config update");
            requested = true;
            // Harmless if the update callback came first, because AdObjects ignores repeated
            // requests.
            objects_->initialAdManager();
        }
        if (elapsed > timeout + kMediationTimeout) {
            Log("final timeout for wait initialAdManager");
            // Forcing both flags ends the loop. It also opens the video requests, which are gated
            // on adCreatingFinished alone; objects that are still missing stay null.
            objects_->adCreatingFinished = objects_->maxFinished = true;
        }
    }
    callback();
}

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    sdk_.RunOnUiThread([&sdk = sdk_, targetOri] { sdk.OnOrientationChange(targetOri); });
    // Places the banner again with a freshly read safe-area offset, at the bottom even if it was
    // shown at the top.
    SetBannerPos(BannerPosition::Bottom);
}

void ConfigUtilityClient::CleanUp() {
    if (const auto view = objects_->adview()) view->Destroy();
    // Goes through Ask to hold the caller until the stages have run, for at most kPatience. The
    // returned true only satisfies the Question type.
    Ask([&sdk = sdk_] {
        using enum platform::AdSdk::Stage;
        for (const auto stage : {Pause, Stop, Destroy}) sdk.Enter(stage);
        return true;
    });
}

int ConfigUtilityClient::getSuggestBannerAdHeight() {
    return sdk_.GetSuggestBannerAdHeight();
}

int ConfigUtilityClient::getCurrentSuggestBannerAdHeight() {
    const auto view = objects_->adview();
    return view ? view->GetSuggestHeight() : 0;
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    // Only initialize reads this value, so after it a new size is stored but has no effect, hence
    // the error.
    preferedBannerSize_ = size;
    if (isInitialed_) LogError("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
}

void ConfigUtilityClient::ShowBanner(int /*placeid*/, BannerPosition pos) {
    SetBannerPos(pos);
    if (const auto view = objects_->adview()) view->Load(bannerListener);
}

void ConfigUtilityClient::SetBannerVisibility(bool show, bool autopause) {
    if (const auto view = objects_->adview()) view->SetVisibility(show, autopause);
}

void ConfigUtilityClient::SetBannerPos(BannerPosition pos) {
    const auto view = objects_->adview();
    if (!view) return;
    const Vec2 offset = SafeAreaManager::Instance()->GetBannerPos();
    // The vertical offset changes sign for the SDK, and fractions are cut off: an offset of (0,
    // 34.6) is passed as 0 and -34.
    view->SetPosition(static_cast<int>(pos), static_cast<int>(offset.x), -static_cast<int>(offset.y));
}

Routine ConfigUtilityClient::IsBannerLoadedCo(Callback callback) {
    const Question question = BannerLoaded();
    // With no banner, Poll would answer at once; the extra frame delays that answer.
    if (!question) co_await NextFrame();
    co_await Poll(question, callback);
}

void ConfigUtilityClient::LoadInterstitial() {
    if (const auto ad = objects_->interad())
        sdk_.RunOnUiThread([ad, listener = interadListener] { ad->Load(listener); });
}

void ConfigUtilityClient::LoadOpenAd() {
    if (const auto ad = objects_->openad()) sdk_.RunOnUiThread([ad, listener = openadListener] { ad->Load(listener); });
}

void ConfigUtilityClient::LoadNativeAd() {
    if (const auto ad = objects_->nativead())
        sdk_.RunOnUiThread([ad, listener = nativeListener] { ad->Load(listener); });
}

bool ConfigUtilityClient::IsNativeAdLoaded() {
    const auto ad = objects_->nativead();
    // An empty Question makes Ask return false without troubling the UI thread.
    return Ask(ad ? [ad] { return ad->IsLoaded(); } : Question());
}

std::any ConfigUtilityClient::GetValidNativeAd() {
    const auto ad = objects_->nativead();
    // While USENATIVE is false no native advert is created, so the result is an empty any.
    return ad ? ad->GetFirstValidAd() : std::any();
}

void ConfigUtilityClient::ReloadNativeAd(const std::any& nativead) {
    if (const auto ad = objects_->nativead()) sdk_.RunOnUiThread([ad, nativead] { ad->Reload(nativead); });
}

void ConfigUtilityClient::LoadRewardVideo() {
    // Videos have no object whose absence could be tested, so this flag stands in for it. A
    // request made too early is dropped, not queued.
    if (!objects_->adCreatingFinished) return;
    sdk_.RunOnUiThread([&sdk = sdk_, listener = rewardListener] { sdk.LoadRewardAd(listener); });
}

bool ConfigUtilityClient::Ask(Question question) {
    if (!question) return false;
    const PendingAnswer answer = Post(sdk_, std::move(question));
    // On a timeout the future is released, which cancels a question that has not started. One
    // already running goes on, so a false from a show request does not prove that nothing
    // appeared.
    if (ArrivesWithin(answer, kPatience)) return answer->get();
    LogWarning("The advert SDK does not answer");
    return false;
}

Routine ConfigUtilityClient::Poll(Question question, Callback callback) {
    // Posted to run even if abandoned: without a callback the routine ends at once and lets go of
    // the future, yet the advert must still be shown.
    const PendingAnswer answer = question ? Post(sdk_, question, true) : nullptr;
    if (!callback) co_return;
    while (answer && !ArrivesWithin(answer, {})) co_await NextFrame();
    // Without a question the callback gets false straight away. The future can be read only once,
    // and this is the only read.
    callback(answer && answer->get());
}

ConfigUtilityClient::Question ConfigUtilityClient::BannerLoaded() const {
    const auto view = objects_->adview();
    return view ? [view] { return view->IsLoaded(); } : Question();
}

ConfigUtilityClient::Question ConfigUtilityClient::Loaded(std::shared_ptr<platform::InterstitialAd> ad) {
    return ad ? [ad] { return ad->IsLoaded(); } : Missing();
}

ConfigUtilityClient::Question ConfigUtilityClient::InterLoaded() const {
    return Loaded(objects_->interad());
}

ConfigUtilityClient::Question ConfigUtilityClient::OpenLoaded() const {
    return Loaded(objects_->openad());
}

ConfigUtilityClient::Question ConfigUtilityClient::InterShown(int placeid) const {
    if (!objects_->interad()) return Missing();
    // The show call goes by placement name, the same one Create used; the object itself only
    // proves that there is something to show.
    return
        [&sdk = sdk_, placement = objects_->InterPlacement(), placeid] { return sdk.ShowInterAd(placement, placeid); };
}

ConfigUtilityClient::Question ConfigUtilityClient::OpenShown(int placeid) const {
    if (!objects_->openad()) return Missing();
    return [&sdk = sdk_, placeid] { return sdk.ShowOpenAd(kOpenPlacement, placeid); };
}

ConfigUtilityClient::Question ConfigUtilityClient::RewardLoaded() const {
    // The flag is read when the question is built, not when it runs, so a question built too early
    // stays a no.
    return objects_->adCreatingFinished ? [&sdk = sdk_] { return sdk.IsRewardAdLoaded(); } : Question();
}

ConfigUtilityClient::Question ConfigUtilityClient::RewardShown() const {
    return objects_->adCreatingFinished ? [&sdk = sdk_] { return sdk.ShowReward(); } : Question();
}

// Logs that an advert object is absent and gives the empty Question, which Ask and Poll turn into
// false.
ConfigUtilityClient::Question ConfigUtilityClient::Missing() {
    Log("initial error");
    return nullptr;
}

}  // namespace spades
