#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine::tween {

// What a Tween refers to: the delay, loops and callbacks that single tweens and sequences have in common.
class Animation {
public:
    virtual ~Animation() = default;

    // Moves forward to a time counted from before the delay, running the callbacks that fall due.
    void AdvanceTo(float time);
    // Sets the values of a time without any callback, if it has started.
    void Pose(float time);
    // Makes a member ready for its sequence's next loop. It keeps its start values.
    void Rewind();
    // Runs OnEnd unless the target is gone, and lets go of everything.
    void End(bool withCallbacks = true);

    // Infinite for an endless loop.
    float TotalDuration() const;
    bool HasEnded() const { return ended_; }
    void SetInLoop(bool inLoop) { inLoop_ = inLoop; }

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    bool realTime = false;
    float speed = 1;
    float elapsed = 0;
    bool isMember = false;
    bool isAdvancing = false;
    Handle<Object> target;
    Handle<Object> tag;
    Callback onStart, onUpdate, onLoop, onComplete, onEnd;

protected:
    virtual float CycleDuration() const = 0;
    // Takes the start values.
    virtual void Begin() {}
    virtual void PlayCycle(float time) { PoseCycle(time); }
    virtual void PoseCycle(float time) = 0;
    virtual void RewindCycle() {}
    virtual void Release(bool withCallbacks) = 0;

    // Whether a later loop, its own or one of a sequence around it, may play it again.
    bool Repeats() const { return inLoop_ || loops != 1; }

private:
    bool IsBackwards(int cycle) const { return loopKind == Loop::Yoyo && cycle % 2 == 1; }
    void Play(float timeInCycle);

    int cycle_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool ended_ = false;
    bool inLoop_ = false;
};

// One value moving.
class Motion final : public Animation {
public:
    // Sets the value for an eased progress, which may overshoot 0..1.
    using Apply = std::function<void(float)>;
    // Reads the start value.
    using Prepare = std::function<Apply()>;

    Motion(float seconds, Prepare prepare) : seconds_(std::max(seconds, 0.f)), prepare_(std::move(prepare)) {}

private:
    float CycleDuration() const override { return seconds_; }
    void Begin() override { apply_ = prepare_(); }
    void PoseCycle(float time) override;
    void Release(bool /*withCallbacks*/) override {}

    float seconds_;
    Prepare prepare_;
    Apply apply_;
};

// A sequence: members at their start times. A call is a member that takes no time.
class Timeline final : public Animation {
public:
    Timeline() { ease = Ease::Linear; }

    void Insert(float start, std::shared_ptr<Animation> member);
    // Both begin a new step at the end.
    float BeginStep() { return lastStep_ = duration_; }
    void Extend(float seconds) { duration_ = BeginStep() + seconds; }
    float LastStep() const { return lastStep_; }

private:
    struct Member {
        float start;
        std::shared_ptr<Animation> animation;
    };

    float CycleDuration() const override { return duration_; }
    void Begin() override;
    void PlayCycle(float time) override;
    void PoseCycle(float time) override;
    void RewindCycle() override;
    void Release(bool withCallbacks) override;
    float Eased(float time) const;

    std::vector<Member> members_;  // by start time, then in the order added
    float duration_ = 0;
    float lastStep_ = 0;
    float reached_ = -1;  // in this loop
};

// Starts playing it on its own, until it ends or joins a sequence.
void Play(std::shared_ptr<Animation> animation);
void Complete(const std::shared_ptr<Animation>& animation);

}  // namespace engine::tween
