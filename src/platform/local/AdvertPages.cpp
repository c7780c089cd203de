/*
 * Draws the state that LocalAdSdk holds and reports back what the player does with it. Each update
 * polls the SDK's display, moves or hides the banner, and opens a page when the SDK has one and
 * none is open here. An open page covers the application and holds the keys until Close undoes
 * both and tells the SDK. A video also runs a timed routine, which reports the reward at its end
 * and then closes the page.
 */
#include <cmath>

#include "engine/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/local/BackKey.h"
#include "platform/local/LocalAdSdk.h"

namespace platform {

using namespace engine;

// What LocalAdSdk shows: the banner strip, and one full-screen page at a time, which covers the game while it is open.
// Fields: banner, interstitial, video; of the video: playing and earned (its two looks), countdown, progress.
// Handlers: Close.
class AdvertPages : public Component {
    static constexpr float kVideoSeconds = 5;
    static constexpr float kEarnedSeconds = 0.8f;

    void Load(const Fields& fields) override {
        fields.Require("banner", banner_);
        fields.Require("interstitial", interstitial_);
        fields.Require("video", video_);
        fields.Require("playing", playing_);
        fields.Require("earned", earned_);
        fields.Require("countdown", countdown_);
        fields.Require("progress", progress_);
        Expose("Close", &AdvertPages::Close);
    }

    void OnUpdate() override {
        const LocalAdSdk::Display display = LocalAdSdk::Get().GetDisplay();
        banner_->SetActive(display.banner);
        if (display.bannerLift != bannerLift_) {
            bannerLift_ = display.bannerLift;
            // The lift is in pixels and the anchor in units: a lift of 120 at 2 pixels per unit is
            // 60.
            banner_->SetAnchoredY(static_cast<float>(bannerLift_) / Screen::PixelsPerUnit());
        }
        // The SDK's page stays set while it is shown, so page_ keeps it from being opened again at
        // each update.
        if (display.page && !page_) Open(*display.page == LocalAdSdk::Kind::Video ? video_ : interstitial_);
    }

    void Open(Handle<Node> page) {
        page_ = page;
        page->SetActive(true);
        Application::SetCovered(true);
        CatchBackKey(this, [this] { Close(); });
        if (page == video_) StartRoutine(PlayVideo());
    }

    Routine PlayVideo() {
        ShowEarned(false);
        for (float played = 0; played < kVideoSeconds; played += Time::RealDelta()) {
            // Rounded up, so it starts at 5 and still shows 1 after 4.2 seconds; the loop ends
            // before it could show 0.
            countdown_->Set(static_cast<int>(std::ceil(kVideoSeconds - played)));
            progress_->SetFill(played / kVideoSeconds);
            co_await NextFrame();
        }
        progress_->SetFill(1);
        ShowEarned(true);
        // Reported before the wait, so closing the page during the last look doesn't lose the
        // reward.
        LocalAdSdk::Get().ReportWatchedOut();
        co_await WaitReal(kEarnedSeconds);
        Close();
    }

    void ShowEarned(bool earned) {
        playing_->SetActive(!earned);
        earned_->SetActive(earned);
    }

    void Close() {
        // The Close handler, the back key and the end of the video all lead here; with no page
        // open there is nothing to undo.
        if (!page_) return;
        // Closing a video early ends its routine before ReportWatchedOut, so no reward is given.
        StopAllRoutines();
        std::exchange(page_, nullptr)->SetActive(false);
        Input::ReleaseTextFocus(*this);
        LocalAdSdk::Get().ClosePage();
        Application::SetCovered(false);
    }

    Handle<Node> banner_, interstitial_, video_;
    Handle<Node> playing_, earned_;
    Handle<Text> countdown_;
    Handle<Image> progress_;
    Handle<Node> page_;
    int bannerLift_ = 0;
};

REGISTER_COMPONENT(AdvertPages);

}  // namespace platform
