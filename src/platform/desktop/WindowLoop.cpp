#include "platform/desktop/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/Application.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "platform/Platform.h"

namespace platform {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int kDefaultFrameRate = 60;
// After a hitch or a suspend, the game goes on where it was instead of skipping ahead.
constexpr float kLongestFrame = 0.25f;
// A picture that has been still for this long gets fewer frames, until an event or a change wakes it.
constexpr auto kTimeToDoze = 1500ms;
constexpr int kDozingFrameMilliseconds = 80;

Vec2 ToPixels(int x, int y) {
    return PerRun<Renderer>().ToPicturePixels({x, y});
}

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    // A held key repeats for editing only; a held Escape would close screen after screen.
    if (key && (!event.repeat || Input::WantsText())) Input::PostKey(*key);
}

// SDL reports the first finger on a touch screen as the left button too.
void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        Input::PostPointerDown(ToPixels(event.x, event.y));
    } else {
        Input::PostPointerUp(ToPixels(event.x, event.y));
    }
}

void HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocus(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: PerRun<Renderer>().FollowWindow(); break;
        case SDL_WINDOWEVENT_EXPOSED: PerRun<Renderer>().Invalidate(); break;
        default: break;
    }
}

// An input method must not swallow keys while nothing is being typed.
void FollowTextFocus() {
    if (Input::WantsText() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (Input::WantsText()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace

bool WindowLoop::RunFrame() {
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(frameStart_, now);
    // Only now, so that the first picture is up as soon as it can be.
    if (cost_.drawn && afterFirstPicture_) std::exchange(afterFirstPicture_, {})();

    Renderer& renderer = PerRun<Renderer>();
    renderer.FollowWindow();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (closed_) return false;

    Application::RunFrame(std::min(elapsed.count(), kLongestFrame));
    FollowTextFocus();
    AudioOutput::Update();
    Platform::Get().vibrator->Update();
    const bool minimised = (SDL_GetWindowFlags(renderer.Window()) & SDL_WINDOW_MINIMIZED) != 0;
    auto lap = [last = now]() mutable {
        const Clock::time_point start = std::exchange(last, Clock::now());
        return std::chrono::duration<double>(last - start).count();
    };
    cost_.update = lap();
    cost_.drawn = !minimised && renderer.Prepare();
    cost_.drawList = lap();
    if (cost_.drawn) {
        renderer.Show();
        lastActivity_ = now;
    }
    cost_.display = lap();

    Wait();
    return !Application::WantsToQuit();
}

void WindowLoop::Handle(const SDL_Event& event) {
    lastActivity_ = frameStart_;
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_RENDER_DEVICE_RESET: PerRun<Renderer>().ResetTextures(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION: Input::PostPointerMove(ToPixels(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::PostWheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
        case SDL_DROPFILE: Input::PostDroppedFile(event.drop.file); [[fallthrough]];
        case SDL_DROPTEXT: SDL_free(event.drop.file); break;
        default: break;
    }
}

void WindowLoop::Wait() {
    if (frameStart_ - lastActivity_ > kTimeToDoze) {
        SDL_WaitEventTimeout(nullptr, kDozingFrameMilliseconds);
        return;
    }
    const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
    // A frame that is late, or that has waited for the display already, owes no sleep and leaves no debt.
    nextFrame_ = std::max(nextFrame_ + Clock::duration(1s) / rate, Clock::now());
    std::this_thread::sleep_until(nextFrame_);
}

}  // namespace platform
