/*
 * Keeps the list of animations that play on their own and moves them once per Update by the scaled
 * or real frame time. Play adds to the list; what has ended or joined a sequence is passed over
 * and removed at the end of the next Update. The bulk operations first collect the matching
 * animations and then act on that copy, since callbacks may change the list meanwhile.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/tween/Animation.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

using Shared = std::shared_ptr<Animation>;

struct Player {
    std::vector<Shared> playing;
};

bool IsPlaying(const Shared& animation) {
    return !animation->HasEnded() && !animation->isMember;
}

// A callback that completes its own tween only moves the goal; the advance that is under way then goes on to it.
void Advance(const Shared& animation, float to) {
    animation->elapsed = to;
    // When Update is advancing to 0.5 and OnUpdate completes a tween of 2 seconds, the inner call
    // stores 2 and returns here; the outer loop sees the changed goal and advances again.
    if (std::exchange(animation->isAdvancing, true)) return;
    try {
        do {
            to = animation->elapsed;
            animation->AdvanceTo(to);
        } while (to != animation->elapsed);
    } catch (const std::exception& fault) {
        console::Write(LogLevel::Exception, fault.what());
        // Ended, so that a step that throws does not throw again on every frame.
        animation->End();
    }
    animation->isAdvancing = false;
}

std::vector<Shared> Matching(const std::function<bool(const Animation&)>& matches) {
    std::vector<Shared> found;
    for (const Shared& animation : PerRun<Player>().playing) {
        if (IsPlaying(animation) && matches(*animation)) found.push_back(animation);
    }
    return found;
}

std::vector<Shared> On(NodeRef node) {
    // Without a node nothing matches, not even the tweens that have no target.
    if (!node) return {};
    return Matching([&](const Animation& animation) {
        const Handle<Component> component = animation.target.As<Component>();
        // A component stands for its node, so a fade of a graphic counts as running on the node
        // that carries it.
        return (component ? &component->GetNode() : animation.target.Get()) == node.Get();
    });
}

std::vector<Shared> Tagged(Handle<Object> tag) {
    return Matching([&](const Animation& animation) { return tag && animation.tag == tag; });
}

std::vector<Shared> All() {
    return Matching([](const Animation&) { return true; });
}

void KillEach(const std::vector<Shared>& animations) {
    for (const Shared& animation : animations) animation->End();
}

void CompleteEach(const std::vector<Shared>& animations) {
    for (const Shared& animation : animations) Complete(animation);
}

}  // namespace

void Play(Shared animation) {
    PerRun<Player>().playing.push_back(std::move(animation));
}

void Complete(const Shared& animation) {
    if (const float end = animation->TotalDuration(); std::isfinite(end)) Advance(animation, end);
}

void Update() {
    auto& playing = PerRun<Player>().playing;
    // What the callbacks start moves from the next frame on.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Holds its own reference, because a callback that starts a tween may move the list's
        // storage.
        const Shared animation = playing[i];
        if (!IsPlaying(animation)) continue;
        const float step = (animation->realTime ? Time::RealDelta() : Time::Delta()) * animation->speed;
        // With time stopped or speed 0 nothing is advanced, so OnUpdate does not run either.
        if (step > 0) Advance(animation, animation->elapsed + step);
    }
    // Removed only after the loop, which goes by index.
    std::erase_if(playing, [](const Shared& animation) { return !IsPlaying(animation); });
}

void DropAll() {
    for (const Shared& animation : All()) animation->End(false);
}

void KillOn(NodeRef node) {
    KillEach(On(node));
}

void CompleteOn(NodeRef node) {
    CompleteEach(On(node));
}

bool IsRunningOn(NodeRef node) {
    return !On(node).empty();
}

void KillTagged(Handle<Object> tag) {
    KillEach(Tagged(tag));
}

void CompleteTagged(Handle<Object> tag) {
    CompleteEach(Tagged(tag));
}

bool IsRunningTagged(Handle<Object> tag) {
    return !Tagged(tag).empty();
}

void KillAll() {
    KillEach(All());
}

void CompleteAll() {
    CompleteEach(All());
}

}  // namespace engine::tween
