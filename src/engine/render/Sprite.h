#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Markup.h"
#include "engine/core/Math.h"

namespace engine {

class Fields;
class Picture;
class SpriteSource;

// A picture to draw; cheap to copy, and false when empty.
class Sprite {
public:
    Sprite() = default;

    // The resource "art/ui/button" or "art/ui/button?top=#6c6;bottom=#393". The parameters add to those in the path and
    // may hold any text. Throws AssetError when it is missing. Nothing is rasterised until it is drawn.
    static Sprite Load(std::string_view path, const MarkupParameters& parameters = {});
    // A part of a decoded picture, in its pixels from the lower left corner.
    static Sprite FromPicture(Picture picture, Rect area);

    // The path it was loaded from, unless renamed.
    const std::string& Name() const;
    Sprite Named(std::string name) const;
    // In canvas units.
    Vec2 Size() const;
    // Left, bottom, right, top, in canvas units.
    Vec4 Border() const;
    // At its native size, one pixel to the unit.
    Picture ToPicture() const;

    // For drawing; the sprite must not be empty.
    const SpriteSource& Source() const { return *source_; }

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite& other) const { return source_ == other.source_; }

private:
    std::shared_ptr<const SpriteSource> source_;
    std::string name_;
};

void FromField(const Fields& fields, std::string_view text, Sprite& value);

}  // namespace engine
