/*
 * Static calls reach one shared manager and do nothing while there is none. The pitch belongs to
 * the single source and is set before a clip starts, so it stays in force until another call sets
 * it.
 */
#include "framework/sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace spades {
namespace {

constexpr float kNormalPitch = 1;
constexpr float kHighestPitch = 3;

Handle<SoundManager>& Instance() {
    return PerRun<Handle<SoundManager>>();
}

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::Load(const Fields& fields) {
    fields.Require("audioSource", audioSource_);
    fields.Require("soundList", soundList_);
}

void SoundManager::OnCreate() {
    // Only an empty handle is filled, so a second manager does not replace a living first one.
    if (!Instance()) Instance() = this;
    GetNode().SetPersistent();
}

void SoundManager::PlaySound(SoundType type) {
    SetPitch(kNormalPitch);
    PlayOneShot(type);
}

void SoundManager::PlaySound(SoundType type, bool /*followTimeScale*/) {
    SetSpeed();
    PlayOneShot(type);
}

void SoundManager::PlaySoundWithoutDuplicate(SoundType type) {
    // This stops the whole source, so effects of other types end too.
    SoundClose();
    PlayOneShot(type);
}

void SoundManager::PlaySoundWithoutDuplicate(SoundType type, bool followTimeScale) {
    SoundClose();
    PlaySound(type, followTimeScale);
}

void SoundManager::SoundClose() {
    if (Instance()) Instance()->audioSource_->Stop();
}

void SoundManager::SetSpeed() {
    // A time scale of 0.5 gives pitch 1, 2 gives 2, and 5 gives 3.
    SetPitch(std::clamp(Time::Scale(), kNormalPitch, kHighestPitch));
}

void SoundManager::SetPitch(float pitch) {
    if (Instance()) Instance()->audioSource_->SetPitch(pitch);
}

void SoundManager::PlayOneShot(SoundType type) {
    if (Instance()) Instance()->audioSource_->PlayOneShot(Instance()->soundList_.at(static_cast<std::size_t>(type)));
}

}  // namespace spades
