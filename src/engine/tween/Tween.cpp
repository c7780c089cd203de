/*
 * Implements the handles through which callers set up and control an animation. Settings go
 * through Set, which ignores an empty handle or an ended animation, so chains need no checks. The
 * sequence methods turn their steps into start times on a Timeline: its end is where Then, Wait
 * and Call begin, and its last step is where With begins.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Animation.h"

namespace engine {
namespace {

using tween::Animation;

void Set(const std::shared_ptr<Animation>& animation, auto setting, auto value) {
    if (animation && !animation->HasEnded()) (*animation).*setting = std::move(value);
}

// Null unless it is a sequence that can still be added to.
tween::Timeline* AsTimeline(const std::shared_ptr<Animation>& animation) {
    return animation && !animation->HasEnded() ? dynamic_cast<tween::Timeline*>(animation.get()) : nullptr;
}

// An empty timeline lasts no time and completes on its first advance, which runs the callback. It
// is not handed to the player, so only the sequence it joins drives it.
Tween Instant(tween::Callback callback) {
    return Tween(std::make_shared<tween::Timeline>()).OnComplete(std::move(callback));
}

}  // namespace

Tween& Tween::Ease(engine::Ease ease) {
    Set(animation_, &Animation::ease, ease);
    return *this;
}

Tween& Tween::Delay(float seconds) {
    Set(animation_, &Animation::delay, std::max(seconds, 0.f));
    return *this;
}

Tween& Tween::Loops(int count, tween::Loop kind) {
    // A negative count means endless and 0 becomes 1, because AdvanceTo finds the last loop by
    // comparing a count that starts at 1.
    Set(animation_, &Animation::loops, count < 0 ? tween::kForever : std::max(count, 1));
    Set(animation_, &Animation::loopKind, kind);
    return *this;
}

Tween& Tween::RealTime() {
    Set(animation_, &Animation::realTime, true);
    return *this;
}

Tween& Tween::Tag(Handle<Object> tag) {
    Set(animation_, &Animation::tag, tag);
    return *this;
}

Tween& Tween::Target(Handle<Object> target) {
    Set(animation_, &Animation::target, target);
    return *this;
}

Tween& Tween::OnStart(tween::Callback callback) {
    Set(animation_, &Animation::onStart, std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(tween::Callback callback) {
    Set(animation_, &Animation::onUpdate, std::move(callback));
    return *this;
}

Tween& Tween::OnLoop(tween::Callback callback) {
    Set(animation_, &Animation::onLoop, std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(tween::Callback callback) {
    Set(animation_, &Animation::onComplete, std::move(callback));
    return *this;
}

Tween& Tween::OnEnd(tween::Callback callback) {
    Set(animation_, &Animation::onEnd, std::move(callback));
    return *this;
}

void Tween::SetSpeed(float factor) const {
    Set(animation_, &Animation::speed, std::max(factor, 0.f));
}

void Tween::Kill() const {
    // A callback may overwrite this handle.
    if (const auto animation = animation_; animation && !animation->isMember) animation->End();
}

void Tween::Complete() const {
    if (const auto animation = animation_; animation && !animation->isMember) tween::Complete(animation);
}

bool Tween::IsActive() const {
    // A stale target ends the animation only at its next advance, so it is checked here as well.
    return animation_ && !animation_->HasEnded() && !animation_->target.IsStale();
}

float Tween::Duration() const {
    return animation_ ? animation_->TotalDuration() : 0;
}

TweenSequence& TweenSequence::At(float seconds, const Tween& step) {
    // A step that has ended or lost its target is left out. The last step does not move, so a
    // later With ignores what At added.
    if (auto* timeline = AsTimeline(animation_); timeline && step.IsActive())
        timeline->Insert(seconds, step.animation_);
    return *this;
}

TweenSequence& TweenSequence::Then(const Tween& step) {
    auto* timeline = AsTimeline(animation_);
    // BeginStep marks the present end as the last step before the insertion moves that end. Then(2
    // s), With(3 s), Then puts the steps at 0, 0 and 3.
    return timeline ? At(timeline->BeginStep(), step) : *this;
}

TweenSequence& TweenSequence::With(const Tween& step) {
    const auto* timeline = AsTimeline(animation_);
    return timeline ? At(timeline->LastStep(), step) : *this;
}

TweenSequence& TweenSequence::Wait(float seconds) {
    // The wait is itself a step: after 2 seconds of steps, Wait(1) lets a With start at 2 and a
    // Then at 3.
    if (auto* timeline = AsTimeline(animation_)) timeline->Extend(std::max(seconds, 0.f));
    return *this;
}

TweenSequence& TweenSequence::Call(tween::Callback callback) {
    return Then(Instant(std::move(callback)));
}

TweenSequence& TweenSequence::CallAt(float seconds, tween::Callback callback) {
    return At(seconds, Instant(std::move(callback)));
}

}  // namespace engine
