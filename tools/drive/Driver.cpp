/*
 * Runs the whole game in simulated time and gathers what it does as events. Input methods post
 * their input and then call Step, which runs the frames, collects the platform's journal after
 * each and finally flushes the files. Logs, sounds and journal entries meet in `events_`, which
 * belongs to the driver and so can still be read after Quit. Waiting is done by running frames, as
 * in RunUntil and AwaitTappable.
 */
#include "drive/Driver.h"

#include <fstream>

#include "core/flow/GameFSM.h"
#include "drive/Nodes.h"
#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Files.h"
#include "framework/ui/UIViewController.h"
#include "platform/Platform.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/recording/SimulatedDevice.h"

namespace drive {

using namespace engine;
using platform::Platform;

namespace {

constexpr float kFrameSeconds = 1.f / Driver::kFramesPerSecond;
constexpr int kDragFrames = 12;
// Looking for a tappable node costs more than a frame does.
constexpr int kFramesBetweenLooks = 3;
// In pixels between two looks. A button that pulses for ever still counts as at rest.
constexpr float kRestingDistance = 3;

// Has to run before the boot, so that the game starts with this screen size, clock and locale.
// Without a locale in the options, the one of the real desktop is used.
void SetUpDevice(const spades::Options& options) {
    const auto size = options.size.value_or(spades::Options::Size{Screen::kReferenceWidth, Screen::kReferenceHeight});
    Screen::SetSize(size.width, size.height);
    Time::FixClock(options.clock.value_or(Time::Now()));

    platform::SimulatedDevice& device = platform::SimulatedDevice::Get();
    device.locale =
        options.locale.empty() ? platform::DesktopDevice().GetLocale() : platform::Locale::Parse(options.locale);
    device.insetTop = options.insetTop;
    device.insetBottom = options.insetBottom;
}

}  // namespace

// The order matters: listening starts before the boot so that its events are caught, and
// `beforeBoot` comes after the device setup so that it can override it.
Driver::Driver(const spades::Options& options, const std::function<void()>& beforeBoot) : run_(options) {
    SetUpDevice(options);
    Listen();
    if (beforeBoot) beforeBoot();
    spades::GameRun::Boot();
}

void Driver::Listen() {
    console::ListenOnAnyThread([this](const LogMessage& message) {
        events_.Report({"log", message.text, {{"level", std::string(ToString(message.level))}}});
    });
    Audio::Played().Subscribe([this](const AudioClip& clip, float pitch) {
        // Sounds played at zero volume are left out.
        if (Audio::Volume() > 0) events_.Report({"sound", clip.Name(), {{"pitch", Format("{0}", pitch)}}});
    });
    // The last chance to fetch the journal: once the run is over, TakeEvents reads only `events_`.
    Application::Quitting().Subscribe([this] { CollectJournal(); });
}

void Driver::CollectJournal() {
    Platform::Get().comeToRest();
    for (GameEvent& event : Platform::Get().journal.Take()) events_.Report(std::move(event));
}

std::vector<GameEvent> Driver::TakeEvents() {
    if (IsRunning()) CollectJournal();
    return events_.Take();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !Application::WantsToQuit(); ++i) {
        Application::RunFrame(kFrameSeconds);
        WebRequest::WaitForAll(std::chrono::duration<float>(kFrameSeconds));
        CollectJournal();
        if (afterEachFrame_) afterEachFrame_();
    }
    // The game stores its files in the background, and whoever reads the folder after an answer is to find them there.
    files::Flush();
}

// The condition is checked before the first frame and again after the last. Half a second allows
// 30 frames and 31 checks; zero seconds checks once and runs none.
bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = static_cast<int>(seconds * kFramesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

// The position is remembered because Up takes none and releases where the pointer was last.
void Driver::Down(Vec2 pixel) {
    Input::PostPointerDown(pointer_ = pixel);
    Step();
}

void Driver::Move(Vec2 pixel) {
    Input::PostPointerMove(pointer_ = pixel);
    Step();
}

void Driver::Up() {
    Input::PostPointerUp(pointer_);
    Step();
}

// Press and release fall in separate frames, so the game sees the button held down.
void Driver::Tap(Vec2 pixel) {
    Down(pixel);
    Up();
}

// Takes 14 frames: the press, 12 equal moves and the release. A drag of 120 pixels moves 10 at a
// time, and the last move lands exactly on `to`.
void Driver::Drag(Vec2 from, Vec2 to) {
    Down(from);
    for (int i = 1; i <= kDragFrames; ++i) Move(glm::mix(from, to, static_cast<float>(i) / kDragFrames));
    Up();
}

void Driver::Wheel(Vec2 pixel, float notches) {
    Input::PostWheel(pixel, notches);
    Step();
}

void Driver::PressKey(Key key) {
    Input::PostKey(key);
    Step();
}

void Driver::Type(std::string text) {
    Input::PostText(std::move(text));
    Step();
}

void Driver::Drop(std::filesystem::path file) {
    Input::PostDroppedFile(std::move(file));
    Step();
}

void Driver::Focus(bool focused) {
    Application::SetFocus(focused);
    Step();
}

// Success takes two looks in a row that find the same node, its centre less than kRestingDistance
// apart, so at least three frames run. One second allows 21 looks, at frames 0, 3 and so on to 60.
std::optional<Vec2> Driver::AwaitTappable(std::string_view name, float seconds) {
    Handle<Node> lastNode;
    Vec2 lastCenter(0);
    for (int frames = 0; frames <= static_cast<int>(seconds * kFramesPerSecond); frames += kFramesBetweenLooks) {
        const std::optional<TapTarget> target = FindTappable(name);
        if (target) {
            const Vec2 center = PixelRect(*target->node).Center();
            if (target->node == lastNode && glm::distance(center, lastCenter) < kRestingDistance) return target->pixel;
            lastCenter = center;
        }
        // A look that finds nothing clears the node, so coming to rest has to be shown anew.
        lastNode = target ? target->node : nullptr;
        Step(kFramesBetweenLooks);
    }
    return std::nullopt;
}

void Driver::Shot(const std::filesystem::path& file) {
    const std::string png = CaptureScreen().EncodePng();
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings a failed write to light; the stream's destructor would swallow it.
    if (!(out << png).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string Driver::State() {
    const Handle<spades::GameFSM> machine = spades::GameFSM::Instance();
    return machine ? machine->StateName() : std::string();
}

std::vector<std::string> Driver::BackStack() {
    // Instance() would make one, and looking must not change the game.
    for (const auto& node : scene::Root().ChildView()) {
        if (const auto controller = node->Get<spades::UIViewController>()) return controller->StackedNames();
    }
    return {};
}

}  // namespace drive
