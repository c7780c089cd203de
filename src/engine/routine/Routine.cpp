/*
 * Runs coroutines across frames from one list kept for the run. Start enters a routine there and
 * runs it to its first wait; each Pause then notes in the RoutineState what it waits for and which
 * coroutine to resume. Update resumes those whose time is up, FinishFrame those that wait for the
 * end of the frame, and both drop the ended ones afterwards.
 */
#include "engine/routine/Routine.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

struct detail::RoutineState {
    Handle<Component> owner;
    std::optional<Routine> routine;
    std::coroutine_handle<> next;  // the innermost routine that is waiting
    Pause pause;
    std::int64_t pausedInFrame = 0;
    bool executing = false;
    bool ended = false;

    RoutineState(Handle<Component> component, Routine body) : owner(component), routine(std::move(body)) {
        // A routine awaited inside another copies this pointer from its caller, so a Pause at any
        // depth finds the state.
        routine->frame_.promise().state = this;
        next = routine->frame_;
    }

    void Resume() {
        executing = true;
        next.resume();
        executing = false;
        // An inner routine that finishes passes control straight to its caller, so only the
        // outermost frame tells whether all is done. Its await_resume rethrows the stored failure.
        if (routine && routine->frame_.done()) {
            ended = true;
            Guarded([this] { routine->await_resume(); });
        }
        if (ended) routine.reset();
    }

    // A frame cannot be destroyed while it runs, so then only the mark is set and Resume destroys
    // it at the next wait. Marking first also makes a second call harmless.
    void Stop() {
        if (std::exchange(ended, true) || executing) return;
        routine.reset();
    }

    // Counts this frame against a wait for time.
    bool WaitIsOver() {
        // Sixty frames of 1/60 s must come to a second in spite of rounding.
        constexpr float kTolerance = 1e-4f;
        // The frame in which the wait began does not count, so even Wait(0) lasts until the next
        // one. Each call takes off a whole frame's time: ask once per frame.
        if (pause.kind == Pause::Kind::EndOfFrame || pausedInFrame == Time::Frame()) return false;
        pause.seconds -= pause.kind == Pause::Kind::GameTime ? Time::Delta() : Time::RealDelta();
        return pause.seconds <= kTolerance;
    }
};

namespace {

using State = std::shared_ptr<detail::RoutineState>;

std::vector<State>& Running() {
    return PerRun<std::vector<State>>();
}

void ResumeThose(bool (*isDue)(detail::RoutineState&)) {
    // Routines started meanwhile have already had their turn.
    for (std::size_t i = 0, count = Running().size(); i < count; ++i) {
        // A copy, since the resumed routine may start others and make the vector move its
        // elements.
        const State state = Running()[i];
        if (!state->ended && isDue(*state)) state->Resume();
    }
    std::erase_if(Running(), [](const State& state) { return state->ended; });
}

}  // namespace

void Pause::Suspend(detail::RoutineState& state, std::coroutine_handle<> routine) const {
    state.next = routine;
    state.pause = *this;
    state.pausedInFrame = Time::Frame();
}

bool RoutineHandle::IsRunning() const {
    const State state = state_.lock();
    return state && !state->ended;
}

void RoutineHandle::Stop() const {
    if (const State state = state_.lock()) state->Stop();
}

RoutineHandle routines::Start(Handle<Component> owner, Routine routine) {
    const State state = std::make_shared<detail::RoutineState>(owner, std::move(routine));
    // Entered before it runs, so that StopAllOf finds it even during its first stretch.
    Running().push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

// Stopped entries stay in the list until the next pass, so the indices hold even when this is
// called from a running routine.
void routines::StopAllOf(const Component& owner) {
    for (std::size_t i = 0; i < Running().size(); ++i) {
        if (Running()[i]->owner.Get() == &owner) Running()[i]->Stop();
    }
}

void routines::Update() {
    ResumeThose([](detail::RoutineState& state) { return state.WaitIsOver(); });
}

void routines::FinishFrame() {
    ResumeThose([](detail::RoutineState& state) { return state.pause.kind == Pause::Kind::EndOfFrame; });
}

}  // namespace engine
