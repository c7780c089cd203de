/*
 * Plays clips through OpenAL on a fixed set of sources. AudioOutput forwards to a per-run Mixer,
 * which is null until Open finds a device; the calls then do nothing and Play returns 0. Each
 * playing gets a new voice number stored in its channel, and later calls look the channel up by
 * that number. The mixer uploads each clip once and pauses the device after a silence, to resume
 * it on the next Play.
 */
#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/storage/FileDescriptor.h"

namespace engine {
namespace {

using Voice = AudioOutput::Voice;

constexpr int kChannelCount = 32;
// The mixer's thread costs processor time even in silence.
constexpr double kSilenceBeforeRest = 5;

// Every sound system that is tried and not found complains on the terminal, although having none is no error.
ALCdevice* OpenDeviceQuietly() {
    const FileDescriptor terminal(dup(STDERR_FILENO));
    const FileDescriptor nowhere(open("/dev/null", O_WRONLY | O_CLOEXEC));
    // Only redirected if the old descriptor was saved as well, since otherwise stderr could not be
    // brought back.
    if (terminal && nowhere) dup2(nowhere.Get(), STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (terminal) dup2(terminal.Get(), STDERR_FILENO);
    return device;
}

class Mixer {
public:
    // Null when there is no sound device.
    static std::unique_ptr<Mixer> Open() {
        ALCdevice* device = OpenDeviceQuietly();
        if (!device) return nullptr;
        ALCcontext* context = alcCreateContext(device, nullptr);
        if (context) return std::make_unique<Mixer>(device, context);
        alcCloseDevice(device);
        return nullptr;
    }

    Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        // Must come before the sources are made, as OpenAL calls act on the current context.
        alcMakeContextCurrent(context_);
        for (Channel& channel : channels_) alGenSources(1, &channel.source);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        // Sources go first, because OpenAL refuses to delete a buffer that is still attached to
        // one. The context follows once nothing in it is needed, and the device comes last.
        for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
        for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    Voice Play(const AudioClip& clip, float pitch, float volume) {
        // Playing on a paused device would stay silent, so it is resumed before anything else.
        if (std::exchange(resting_, false)) alcDeviceResumeSOFT(device_);
        lastSoundTime_ = Time::RealSinceStart();

        // With all channels busy, the oldest sound gives way.
        auto* channel = std::ranges::find_if_not(channels_, IsBusy);
        // Voice numbers only grow, so the smallest one belongs to the sound that was started
        // first.
        if (channel == channels_.end()) channel = std::ranges::min_element(channels_, {}, &Channel::voice);
        // OpenAL does not let the buffer of a playing source be changed, so a channel taken over
        // must be stopped first.
        alSourceStop(channel->source);
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(clip.GetData())));
        alSourcef(channel->source, AL_PITCH, pitch);
        alSourcef(channel->source, AL_GAIN, volume);
        alSourcePlay(channel->source);
        // Counting starts at 1, which leaves 0 for a Play without a device.
        return channel->voice = ++lastVoice_;
    }

    std::optional<ALuint> SourceOf(Voice voice) const {
        // A channel that was reused carries a newer number, so a late Stop for the old voice finds
        // nothing and leaves the new sound alone.
        const auto* channel = std::ranges::find(channels_, voice, &Channel::voice);
        return channel == channels_.end() ? std::nullopt : std::optional(channel->source);
    }

    void RestWhenSilent() {
        // Time counts from the start of the last sound, not its end. An 8-second clip started at
        // 10 is past the limit at 15, but its channel is busy, so the device rests only from 18
        // on. The cheap checks come first and spare asking every source each frame.
        if (resting_ || Time::RealSinceStart() - lastSoundTime_ < kSilenceBeforeRest) return;
        resting_ = std::ranges::none_of(channels_, IsBusy);
        if (resting_) alcDevicePauseSOFT(device_);
    }

private:
    struct Channel {
        ALuint source = 0;
        Voice voice = 0;
    };

    static bool IsBusy(const Channel& channel) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

    ALuint BufferOf(const AudioClip::Data& clip) {
        // Buffers are keyed by resource path, so clips loaded from the same path share one. They
        // stay until the mixer is destroyed.
        const auto [entry, isNew] = buffers_.try_emplace(clip.path);
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, clip.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples.data(),
                         static_cast<ALsizei>(clip.samples.size() * sizeof(std::int16_t)), clip.sampleRate);
        }
        return entry->second;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::array<Channel, kChannelCount> channels_;
    std::map<std::string, ALuint> buffers_;
    Voice lastVoice_ = 0;
    double lastSoundTime_ = 0;
    bool resting_ = false;
};

std::unique_ptr<Mixer>& TheMixer() {
    return PerRun<std::unique_ptr<Mixer>>();
}

std::optional<ALuint> SourceOf(Voice voice) {
    return TheMixer() ? TheMixer()->SourceOf(voice) : std::nullopt;
}

}  // namespace

void AudioOutput::Open() {
    // An open mixer is kept; after a failure another call tries again.
    if (!TheMixer()) TheMixer() = Mixer::Open();
    if (!TheMixer()) Log("There is no sound device");
    // Brings a new device to the volume that was set while there was none.
    SetVolume(Audio::Volume());
}

void AudioOutput::Update() {
    if (TheMixer()) TheMixer()->RestWhenSilent();
}

Voice AudioOutput::Play(const AudioClip& clip, float pitch, float volume) {
    return TheMixer() ? TheMixer()->Play(clip, pitch, volume) : 0;
}

void AudioOutput::SetPitch(Voice voice, float pitch) {
    if (const auto source = SourceOf(voice)) alSourcef(*source, AL_PITCH, pitch);
}

void AudioOutput::Stop(Voice voice) {
    if (const auto source = SourceOf(voice)) alSourceStop(*source);
}

void AudioOutput::SetVolume(float volume) {
    if (TheMixer()) alListenerf(AL_GAIN, volume);
}

}  // namespace engine
