/*
 * Runs one clip at a time. OnUpdate advances the clock, and RunUpTo samples the tracks and calls
 * the events that the clock has passed. Play and Stop both raise run_, which tells RunUpTo that a
 * handler it called has changed the playback, so nothing further is done with the old clip.
 */
#include "engine/ui/Animator.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Load(const Fields& fields) {
    fields.Read("playOnEnable", playOnEnable_);
    fields.Read("realTime", realTime_);
    fields.Read("speed", speed_);
    for (const Fields& clip : fields.Children("Clip")) clips_.emplace_back(clip);
}

void Animator::Play(std::string_view name) {
    const auto clip = name.empty() ? clips_.begin() : std::ranges::find(clips_, name, &Clip::name);
    if (clip == clips_.end()) throw std::invalid_argument(Format("'{0}' has no clip '{1}'", GetNode().Path(), name));
    ++run_;
    playing_ = &*clip;
    time_ = 0;
    nextEvent_ = 0;
    playing_->Rewind();
    playing_->Sample(0);
}

void Animator::Stop() {
    ++run_;
    playing_ = nullptr;
}

void Animator::OnEnable() {
    if (playOnEnable_ && !clips_.empty()) Play();
}

void Animator::OnDisable() {
    Stop();
}

void Animator::OnUpdate() {
    if (!playing_) return;
    time_ += (realTime_ ? Time::RealDelta() : Time::Delta()) * speed_;
    // A long step can cross the end more than once: with length 2 and time_ 4.5, two passes finish
    // the clip twice and leave 0.5. A length of zero is kept out because subtracting it would
    // never end the loop.
    while (playing_->loop && playing_->length > 0 && time_ >= playing_->length) {
        if (!RunUpTo(playing_->length)) return;
        time_ -= playing_->length;
        nextEvent_ = 0;
    }
    if (RunUpTo(std::min(time_, playing_->length)) && time_ >= playing_->length) Stop();
}

// False when an event or a track has stopped or restarted the clip.
bool Animator::RunUpTo(float time) {
    const int run = run_;
    while (nextEvent_ < playing_->events.size() && playing_->events[nextEvent_].time <= time) {
        // The index moves on before the call, so an event is not called twice. Sampling at the
        // event's own time first lets its handler see the nodes as they are at that moment.
        const auto& event = playing_->events[nextEvent_++];
        playing_->Sample(event.time);
        Guarded([&] { event.call(0); });
        if (run != run_) return false;
    }
    playing_->Sample(time);
    return run == run_;
}

}  // namespace engine
