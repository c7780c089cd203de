#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields;

// A ".wav" resource, read once per run. Copies share the samples.
class AudioClip {
public:
    struct Data {
        std::string path;
        int sampleRate = 0;
        int channels = 0;
        std::vector<std::int16_t> samples;  // Interleaved.
    };

    AudioClip() = default;
    // Throws AssetError when the resource is missing or broken.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return data_ != nullptr; }
    // The last piece of the resource path.
    std::string Name() const;
    float Seconds() const;
    const Data& GetData() const { return *data_; }

private:
    std::shared_ptr<const Data> data_;
};

// In a template a clip is its resource path.
void FromField(const Fields& fields, std::string_view text, AudioClip& value);

}  // namespace engine
