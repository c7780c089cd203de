/*
 * Drives the game's reward videos, interstitials and bottom banner through the advert SDK, and
 * logs their showing. Init assigns the experiment groups and starts the SDK client, which calls
 * AfterInitialize when it is ready; there the listeners are attached and the first adverts
 * requested. Methods that use configclient_ therefore need Init to have run. Rewards and
 * dismissals pass through executionQueue_, which OnUpdate drains, so their handlers run in the
 * game's own update. A stored flag turns off the banner and interstitials but leaves videos alone.
 */
#include "services/ads/ADClient.h"

#include "engine/scene/Screen.h"
#include "engine/storage/Prefs.h"
#include "framework/device/CanvasSize.h"
#include "framework/storage/PlayPrefConstant.h"
#include "services/ads/ActionManager.h"
#include "services/ads/sdk/ConfigUtilityClient.h"
#include "services/ads/sdk/MainThreadQueue.h"
#include "services/analytics/FireBaseLogManger.h"
#include "services/experiments/AIStrategy.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/GameThemeStrategy.h"
#include "services/experiments/ShuffleStrategy.h"
#include "services/experiments/UndoStrategy.h"

namespace spades {

REGISTER_COMPONENT(ADClient);

namespace {

constexpr float kBannerReturnDelay = 0.25f;
// Has to agree with what StoredTimeText writes, since LastShowInterstitalTime parses that text
// with it.
constexpr const char* kStoredTimePattern = "%m/%d/%Y %I:%M:%S %p";

// "1/31/2027 9:05:00 PM": month, day and hour have no leading zero.
std::string StoredTimeText(DateTime time) {
    // Going through a number drops the padding: "09" becomes 9.
    const auto number = [=](const char* code) { return std::stoi(FormatDate(time, code)); };
    return Format("{0}/{1}/{2} {3}:{4}", number("%m"), number("%d"), number("%Y"), number("%I"),
                  FormatDate(time, "%M:%S %p"));
}

void PayReward() {
    ActionManager::VideoADReward();
    GameThemeStrategy::LogRewardAdShow();
    AIStrategy::LogRewardAdShow();
}

}  // namespace

bool ADClient::OfferVideo(RewardType type) {
    if (!Instance()->RewardVideoReady()) return false;
    // Set before the video starts, because the log call and the payout both read it, and only
    // after the check, so a refused offer leaves the previous type in place.
    Get().rewardType = type;
    Instance()->TryShowRewardVideo();
    return true;
}

void ADClient::OnReward(Handle<Object> owner, RewardType type, std::function<void()> pay) {
    ActionManager::Get().onVideoADReward.Subscribe(owner, [type, pay = std::move(pay)] {
        // Each subscriber hears every reward, and the type picks who pays. It is read at payout,
        // so it must not change while a video is playing.
        if (Get().rewardType == type) pay();
    });
}

ADClient::ADClient() : executionQueue_(std::make_shared<MainThreadQueue>()) {}

ADClient::~ADClient() = default;

void ADClient::Init() {
    const bool isNew = !Prefs::HasKey(PlayPrefConstant::IsNewPlayer);
    BannerStrategy::Init_v12301(isNew);
    UndoStrategy::Init_v120705(isNew);
    ShuffleStrategy::Init(isNew);
    configclient_ = std::make_unique<ConfigUtilityClient>();
    configclient_->initialize(this, [this] { AfterInitialize(); });
}

void ADClient::AfterInitialize() {
    InitRewardVideoAD();
    // The reward video is set up before this test, so players who have turned adverts off can
    // still earn rewards.
    if (DontShowADEveryAgain()) return;
    configclient_->LoadInterstitial();
    TryShowBannerAd();
    if (!BannerStrategy::Get().isNewBannerUser) SetBannerADVisibility(false);
    ADLogEvent();
}

void ADClient::InitRewardVideoAD() {
    RewardVideoAdListener& listener = *configclient_->rewardListener;
    // The handlers hold the shared queue and not this component, so a late call from an SDK thread
    // still has a valid queue to write to.
    listener.OnFinishWithReward.Subscribe([queue = executionQueue_] { queue->Enqueue(PayReward); });
    listener.OnDismiss.Subscribe([queue = executionQueue_] { queue->Enqueue(ActionManager::VideoADDismiss); });
    RequestRewardedVideo();
}

void ADClient::ADLogEvent() {
    configclient_->bannerListener->OnSuccess.Subscribe(GameThemeStrategy::LogBannerAdShow);
}

void ADClient::OnUpdate() {
    executionQueue_->Drain();
}

void ADClient::OnFocus(bool focused) {
    if (focused && !DontShowADEveryAgain()) StartRoutine(ReturnBanner());
}

void ADClient::DestroyFunc() {
    configclient_->CleanUp();
}

bool ADClient::RewardVideoReady() const {
    return configclient_->IsRewardLoaded();
}

void ADClient::RequestRewardedVideo() {
    configclient_->LoadRewardVideo();
}

void ADClient::TryShowRewardVideo() {
    if (!RewardVideoReady()) return;
    StartRoutine(ShowRewardVideo());
    FireBaseLogManger::Instance()->LogRewardADShow();
    ShuffleStrategy::LogADPlay(Get().rewardType == RewardType::AddShuffle);
}

Routine ADClient::ShowRewardVideo() {
    // The wait lets the caller finish its log calls before the advert opens.
    co_await NextFrame();
    configclient_->ShowRewardAd();
}

bool ADClient::IsInterstitialADLoaded() const {
    return !DontShowADEveryAgain() && configclient_->IsInterstitialLoaded(0);
}

void ADClient::TryShowInterstitalAD(std::function<void(bool)> callback) {
    if (DontShowADEveryAgain()) return;
    // On either early return the callback is dropped uncalled and the stored time stays as it was,
    // so callers should not wait for an answer.
    if (!IsInterstitialADLoaded()) return FireBaseLogManger::Instance()->LogInterFailed();
    FireBaseLogManger::Instance()->LogInterShow();
    BannerStrategy::LogInterShow();
    Prefs::SetString(lastShowInterstitalTimeKey, StoredTimeText(Time::Now()));
    StartRoutine(ShowInterstitial(std::move(callback)));
}

Routine ADClient::ShowInterstitial(std::function<void(bool)> callback) {
    co_await NextFrame();
    if (callback) {
        co_await configclient_->ShowInterstitialCo(0, callback);
    } else {
        configclient_->ShowInterstitial(0);
    }
}

DateTime ADClient::LastShowInterstitalTime() {
    // Missing or unreadable text gives the present time, so the time since the last advert comes
    // out as about zero.
    return ParseDate(Prefs::GetString(lastShowInterstitalTimeKey), kStoredTimePattern).value_or(Time::Now());
}

int ADClient::LastShowInterstitalLevel() {
    return Prefs::GetInt(lastShowInterstitalLevelKey, 1);
}

void ADClient::SetLastShowInterstitalLevel(int level) {
    Prefs::SetInt(lastShowInterstitalLevelKey, level);
}

void ADClient::TryShowBannerAd() {
    // The order matters: while adverts are turned off the exchange is not reached, so the flag
    // does not record a request that was never made.
    if (DontShowADEveryAgain() || std::exchange(didShowBannerAd_, true)) return;
    configclient_->ShowBanner(0, BannerPosition::Bottom);
}

void ADClient::SetBannerADVisibility(bool show) {
    configclient_->SetBannerVisibility(show);
}

float ADClient::UIBannerAdHeight() {
    // The SDK is asked again after a change of screen height, or while its last answer was 0.
    if (bannerHeight_ == 0 || bannerScreenHeight_ != Screen::Height()) {
        bannerHeight_ = static_cast<float>(configclient_->getSuggestBannerAdHeight());
        bannerScreenHeight_ = Screen::Height();
    }
    const float canvasHeight = CanvasSize::Height() < 0 ? Screen::kReferenceHeight : CanvasSize::Height();
    // Scales pixels to canvas units: a 150 pixel banner on a 2400 pixel screen takes 120 units of
    // a 1920 unit canvas.
    return canvasHeight * bannerHeight_ / static_cast<float>(bannerScreenHeight_);
}

void ADClient::UpdateBannerPos() {
    configclient_->ForceUpdateBannerPosition(BannerPosition::Bottom);
}

Routine ADClient::ReturnBanner() {
    co_await Wait(kBannerReturnDelay);
    UpdateBannerPos();
}

void ADClient::LoadNativeAd() {
    configclient_->LoadNativeAd();
}

bool ADClient::IsNativeAdLoad() const {
    return configclient_->IsNativeAdLoaded();
}

std::any ADClient::GetValidNativeAd() const {
    // An empty std::any means that there is no advert, so callers should test has_value() before a
    // cast.
    return IsNativeAdLoad() ? configclient_->GetValidNativeAd() : std::any();
}

void ADClient::ReLoadNativeAd(const std::any& nativeAd) {
    configclient_->ReloadNativeAd(nativeAd);
}

void ADClient::LogNativeAdEvent(std::string_view event) {
    LogError("Ad  {0}", event);
}

void ADClient::CheckNativeAdState() const {
    LogError("IsNativeAdLoad : {0}", IsNativeAdLoad() ? "True" : "False");
}

bool ADClient::DontShowADEveryAgain() {
    return Prefs::GetInt(PlayPrefConstant::KEY_NO_AD) == 1;
}

void ADClient::SetDontShowADEveryAgain(bool dontShow) {
    if (!dontShow) return;
    Prefs::SetInt(PlayPrefConstant::KEY_NO_AD, 1);
    // The stored flag only stops later requests, so a banner already on screen has to be hidden
    // here.
    SetBannerADVisibility(false);
}

}  // namespace spades
