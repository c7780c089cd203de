/*
 * Turns ".wav" resources into 16-bit samples and caches them by path for the run. AudioClip::Load
 * decodes on first use and hands out clips that share the cached data. A clip field in a template
 * loads the same way, with an AssetError reported through the fields.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <map>

#include "engine/core/Markup.h"
#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const AudioClip::Data>, std::less<>> clips;
};

AudioClip::Data Decode(std::string_view path) {
    const std::optional<std::string> bytes = resources::Load(path, ".wav");
    if (!bytes) throw AssetError(Format("{0}.wav: no such sound", path));

    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close the memory stream itself, even when loading fails.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &spec, &buffer,
                        &length)) {
        throw AssetError(Format("{0}.wav: {1}", path, SDL_GetError()));
    }
    // Frees SDL's buffer on every way out, including the throw below.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(buffer, SDL_FreeWAV);
    if (spec.format != AUDIO_S16SYS || spec.channels > 2 || length == 0) {
        throw AssetError(Format("{0}.wav: expected 16-bit mono or stereo samples", path));
    }

    AudioClip::Data data{std::string(path), spec.freq, spec.channels};
    // The length is in bytes: 8 bytes make 4 samples, or 2 stereo frames.
    data.samples.resize(length / sizeof(std::int16_t));
    std::memcpy(data.samples.data(), buffer, data.samples.size() * sizeof(std::int16_t));
    return data;
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    auto& cached = PerRun<Cache>().clips[std::string(path)];
    // If Decode throws, the entry stays null and the next Load tries again.
    if (!cached) cached = std::make_shared<Data>(Decode(path));
    AudioClip clip;
    clip.data_ = cached;
    return clip;
}

std::string AudioClip::Name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return data_ ? data_->path.substr(data_->path.rfind('/') + 1) : std::string();
}

float AudioClip::Seconds() const {
    // Samples count both channels: 88200 stereo samples at 44100 Hz last 1 second.
    return data_ ? static_cast<float>(data_->samples.size()) / static_cast<float>(data_->channels * data_->sampleRate)
                 : 0;
}

void FromField(const Fields& fields, std::string_view text, AudioClip& value) {
    try {
        value = AudioClip::Load(text);
    } catch (const AssetError& error) {
        fields.Fail(error.what());
    }
}

}  // namespace engine
