#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/scene/Node.h"

namespace engine {

// One property of one node over time. Animator.h describes the markup.
class ClipTrack {
public:
    explicit ClipTrack(const Fields& fields);

    float Length() const { return keys_.back().time; }
    void Apply(float time);
    // Makes the next Apply write even an unchanged value.
    void Rewind() { written_.reset(); }

private:
    enum class Property { Position, X, Y, Scale, Rotation, Size, Alpha, Color, Fill, Active };

    struct Keyframe {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Linear;
    };

    Vec4 ParseValue(const Fields& fields, const std::string& text) const;
    bool CanWrite() const;
    Vec4 At(float time) const;
    void Write(Vec4 value) const;

    Handle<Node> node_;
    Property property_ = Property::Position;
    std::vector<Keyframe> keys_;
    std::optional<Vec4> written_;
};

struct Clip {
    struct Cue {
        float time = 0;
        Component::Handler call;
    };

    explicit Clip(const Fields& fields);

    void Rewind();
    void Sample(float time);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<Cue> events;  // by rising time
};

}  // namespace engine
