#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Handle.h"

namespace engine {

class Component;

namespace detail {
struct RoutineState;
}

// What a routine waits for: `co_await Wait(0.4f);`.
struct Pause {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::RealTime;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Suspend(*routine.promise().state, routine);
    }
    void await_resume() const noexcept {}

private:
    void Suspend(detail::RoutineState& state, std::coroutine_handle<> routine) const;
};

// A wait for time lasts at least until the next frame.
inline Pause Wait(float gameSeconds) {
    return {Pause::Kind::GameTime, gameSeconds};
}
inline Pause WaitReal(float realSeconds) {
    return {Pause::Kind::RealTime, realSeconds};
}
inline Pause NextFrame() {
    return WaitReal(0);
}
// After this frame's tweens and destruction, when the picture is final.
inline Pause EndOfFrame() {
    return {Pause::Kind::EndOfFrame, 0};
}

// A function that runs across frames. Start one with Component::StartRoutine, or co_await it inside another.
// Take parameters by value, and never make a capturing lambda a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept {
        frame_.promise().state = caller.promise().state;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend struct detail::RoutineState;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

// Refers to a started routine. Stopping one that has ended, or an empty handle, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    // From inside the routine itself, it takes effect at the next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineState> state_;
};

// For Component and the frame loop.
namespace routines {
RoutineHandle Start(Handle<Component> owner, Routine routine);
void StopAllOf(const Component& owner);
void Update();
void FinishFrame();
}  // namespace routines

}  // namespace engine
