#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ease.h"
#include "engine/core/Handle.h"

namespace engine {

namespace tween {
class Animation;
using Callback = std::function<void()>;
inline constexpr int kForever = -1;
enum class Loop { Restart, Yoyo };
}  // namespace tween

// Refers to a tween or a sequence. It plays from the moment it is made, whether or not the handle is kept, and takes
// its start value when it first moves. When its target is destroyed it ends without any callback.
// Every operation is safe on an empty handle, on one that has ended, and from inside any callback.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween::Animation> animation) : animation_(std::move(animation)) {}

    // Set these up before the tween runs or joins a sequence.
    // OutQuad unless set; Linear for a sequence.
    Tween& Ease(engine::Ease ease);
    Tween& Delay(float seconds);
    Tween& Loops(int count, tween::Loop kind = tween::Loop::Restart);
    // Unaffected by the time scale.
    Tween& RealTime();
    Tween& Tag(Handle<Object> tag);
    Tween& Target(Handle<Object> target);

    // After the delay, before the first step.
    Tween& OnStart(tween::Callback callback);
    Tween& OnUpdate(tween::Callback callback);
    // At the end of each loop.
    Tween& OnLoop(tween::Callback callback);
    // Only when it reaches its end, by playing or by Complete.
    Tween& OnComplete(tween::Callback callback);
    // Once, however it ends: after OnComplete, or when it (or its sequence) is killed.
    Tween& OnEnd(tween::Callback callback);

    // A member of a sequence is controlled through the sequence alone.
    // Its own time scale; 0 holds it still.
    void SetSpeed(float factor) const;
    // Stops where it is.
    void Kill() const;
    // Jumps to the end, running every callback on the way. An endless loop keeps running.
    void Complete() const;
    bool IsActive() const;
    // With its delay and loops.
    float Duration() const;

private:
    friend class TweenSequence;
    std::shared_ptr<tween::Animation> animation_;
};

// A timeline of tweens, waits and calls. Lay out the steps first; the settings of Tween come last in a chain.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    // After everything so far.
    TweenSequence& Then(const Tween& step);
    // Starting together with the last Then, Wait or Call.
    TweenSequence& With(const Tween& step);
    TweenSequence& At(float seconds, const Tween& step);
    TweenSequence& Wait(float seconds);
    TweenSequence& Call(tween::Callback callback);
    TweenSequence& CallAt(float seconds, tween::Callback callback);
};

}  // namespace engine
