/*
 * Runs an animation through its delay, loops and callbacks, be it one moving value or a sequence
 * of other animations. AdvanceTo is the forward path that fires callbacks; Pose only sets values
 * and serves rewinding and backwards loops. Both turn the time into a time within a cycle and hand
 * it to the subclass, where a Timeline passes it on to its members less their start times. After
 * End neither path does anything.
 */
#include "engine/tween/Animation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/core/Log.h"

namespace engine::tween {
namespace {

// Times that are sums of frame times or of step lengths miss their marks by rounding errors.
constexpr float kTolerance = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// By value, because the callback may end its own tween and with that clear the original.
void Run(Callback callback) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) Guarded(callback);
}

}  // namespace

float Animation::TotalDuration() const {
    return loops == kForever ? kInfinity : delay + CycleDuration() * static_cast<float>(loops);
}

void Animation::AdvanceTo(float time) {
    if (target.IsStale()) End();
    if (ended_ || finished_ || time + kTolerance < delay) return;
    if (!std::exchange(started_, true)) {
        Run(onStart);
        if (ended_) return;
        Begin();
    }

    const float duration = CycleDuration();
    // The first cycle is taken apart because an endless member makes the duration infinite, and
    // infinity times 0 is NaN. With delay 1 and duration 2, time 4.5 is 3.5 in cycle 0, so that
    // cycle is played out and 1.5 remains for cycle 1.
    const auto timeInCycle = [&] { return time - delay - (cycle_ == 0 ? 0 : duration * static_cast<float>(cycle_)); };
    while (!ended_ && !finished_ && timeInCycle() + kTolerance >= duration) {
        Play(duration);
        if (ended_) return;
        const bool last = cycle_ + 1 == loops;
        finished_ = last;
        if (last) Run(onUpdate);
        Run(onLoop);
        if (last) {
            Run(onComplete);
            // Inside a repeating sequence it stays alive for the next round, and its OnEnd waits
            // until the sequence ends it.
            if (!inLoop_) End();
            return;
        }
        if (!IsBackwards(++cycle_)) RewindCycle();
        // An endless loop of no length would never leave this while, so it gets one loop per call.
        if (duration <= 0 && loops == kForever) return;
    }
    if (ended_ || finished_) return;
    Play(std::max(timeInCycle(), 0.f));
    Run(onUpdate);
}

void Animation::Play(float timeInCycle) {
    if (IsBackwards(cycle_)) {
        PoseCycle(CycleDuration() - timeInCycle);
    } else {
        PlayCycle(timeInCycle);
    }
}

void Animation::Pose(float time) {
    if (!started_ || ended_ || target.IsStale()) return;
    const float duration = CycleDuration();
    if (time < delay || duration <= 0) return PoseCycle(time < delay ? -1 : 0);

    time = std::min(time, TotalDuration()) - delay;
    int cycle = static_cast<int>(time / duration);
    // The exact end belongs to the last cycle: 6 seconds into 3 loops of 2 give cycle 3, cut to 2,
    // with 2 seconds left in it.
    if (loops != kForever) cycle = std::min(cycle, loops - 1);
    time -= duration * static_cast<float>(cycle);
    PoseCycle(IsBackwards(cycle) ? duration - time : time);
}

void Animation::Rewind() {
    Pose(-1);
    cycle_ = 0;
    finished_ = false;
    RewindCycle();
}

void Animation::End(bool withCallbacks) {
    // Set before anything else, so that an End called from the callbacks below does nothing.
    if (std::exchange(ended_, true)) return;
    withCallbacks = withCallbacks && !target.IsStale();
    const Callback last = std::move(onEnd);
    onStart = onUpdate = onLoop = onComplete = onEnd = nullptr;
    Release(withCallbacks);
    if (withCallbacks) Run(last);
}

void Motion::PoseCycle(float time) {
    const float progress = time < 0 ? 0 : time >= seconds_ ? 1 : time / seconds_;
    if (apply_) apply_(ApplyEase(ease, progress));
}

void Timeline::Insert(float start, std::shared_ptr<Animation> member) {
    member->isMember = true;
    duration_ = std::max(duration_, start + member->TotalDuration());
    const auto place = std::ranges::upper_bound(members_, start + kTolerance, {}, &Member::start);
    members_.insert(place, {start, std::move(member)});
}

void Timeline::Begin() {
    // Otherwise a member would end on completing and could not play in the next loop.
    for (const Member& member : members_) member.animation->SetInLoop(Repeats());
}

float Timeline::Eased(float time) const {
    if (ease == Ease::Linear || time < 0 || duration_ <= 0) return time;
    return duration_ * std::clamp(ApplyEase(ease, time / duration_), 0.f, 1.f);
}

void Timeline::PlayCycle(float time) {
    time = Eased(time);
    const auto advance = [this](float until) {
        // By index, because a callback may add to the sequence.
        for (std::size_t i = 0; i < members_.size() && !HasEnded() && members_[i].start <= until + kTolerance; ++i) {
            // A copy, because a callback that inserts a member may move the vector's storage.
            const Member member = members_[i];
            Guarded([&] { member.animation->AdvanceTo(until - member.start); });
        }
    };
    // A long frame or a skip stops at every start on the way, so that each member finds the values and the callbacks
    // behind it that it would have found in slow motion.
    for (std::size_t i = 0; i < members_.size() && !HasEnded() && members_[i].start < time - kTolerance; ++i) {
        // Starts passed on earlier frames are skipped. With members at 0 and 1, a first jump to 3
        // advances to 0, 1 and then 3.
        if (members_[i].start > reached_) advance(reached_ = members_[i].start);
    }
    advance(reached_ = time);
}

void Timeline::PoseCycle(float time) {
    time = Eased(time);
    // Latest first, so that where members share a property the earliest one's start value is left
    // standing. The started ones then follow in order, so that the latest wins.
    for (const Member& member : members_ | std::views::reverse) {
        if (member.start > time) member.animation->Pose(-1);
    }
    for (const Member& member : members_) {
        if (member.start <= time) member.animation->Pose(time - member.start);
    }
}

void Timeline::RewindCycle() {
    reached_ = -1;
    for (const Member& member : members_ | std::views::reverse) member.animation->Rewind();
}

void Timeline::Release(bool withCallbacks) {
    for (std::size_t i = 0; i < members_.size(); ++i) members_[i].animation->End(withCallbacks);
}

}  // namespace engine::tween
