/*
 * Plays vibration patterns on a game controller through SDL. Play stores the steps and starts the
 * first; after that the frame loop must keep calling Update, which starts the next step once the
 * current one has run its time. Without a controller the steps still advance, silently.
 */
#include "platform/desktop/ControllerVibrator.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace platform {
namespace {

constexpr int kMaxAmplitude = 255;

// It stays open until the subsystem ends.
SDL_GameController* FindController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Takes the controller that is already open, since opening it again would raise its
        // reference count with every step.
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!controller) controller = SDL_GameControllerOpen(i);
        if (controller && SDL_GameControllerHasRumble(controller)) return controller;
    }
    return nullptr;
}

bool StartControllers() {
    // Their buttons are of no use here, and polling them would keep the event loop from sleeping.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    return SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

}  // namespace

ControllerVibrator::ControllerVibrator() : ready_(StartControllers()) {}

ControllerVibrator::~ControllerVibrator() {
    // SDL counts starts of a subsystem, so only a successful one is paired with a quit.
    if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerVibrator::Play(std::vector<Step> steps, int repeatFrom) {
    steps_ = std::move(steps);
    repeatFrom_ = repeatFrom;
    next_ = 0;
    nextTime_ = 0;
    Update();
}

void ControllerVibrator::Cancel() {
    // An empty list would make Update return before it reaches the motor; a step of zero amplitude
    // replaces the rumble.
    Play({Step{}}, kOnce);
}

void ControllerVibrator::Update() {
    const double now = engine::Time::RealSinceStart();
    if (steps_.empty() || now < nextTime_) return;
    // Three steps with a repeat from 1 play as 0, 1, 2, 1, 2 and so on. A repeat index past the
    // end stops the pattern below.
    if (next_ == steps_.size() && repeatFrom_ >= 0) next_ = repeatFrom_;
    if (next_ >= steps_.size()) {
        steps_.clear();
        Rumble({});
        return;
    }
    const Step& step = steps_[next_++];
    nextTime_ = now + static_cast<double>(step.milliseconds) / 1000;
    Rumble(step);
}

void ControllerVibrator::Rumble(const Step& step) const {
    if (!ready_) return;
    SDL_GameControllerUpdate();  // Finds controllers that were plugged in meanwhile.
    SDL_GameController* controller = FindController();
    if (!controller) return;
    // 0xFFFF / 255 is exactly 257, so 255 reaches 65535 and 128 gives 32896.
    const auto strength = static_cast<Uint16>(std::clamp(step.amplitude, 0, kMaxAmplitude) * (0xFFFF / kMaxAmplitude));
    SDL_GameControllerRumble(controller, strength, strength, static_cast<Uint32>(std::max(step.milliseconds, 0L)));
}

}  // namespace platform
