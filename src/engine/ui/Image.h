#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite, or without one a plain rectangle of its colour.
// Fields: those of Graphic; sprite; type ("simple", "sliced" or "filled"); fill (0..1); fillFrom ("left", "right",
// "bottom", "top" or "radial"); fit ("stretch", "contain" or "cover"); borderScale (of a sliced sprite's borders);
// native (true: the node takes the sprite's size).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);
    // Gives the node the sprite's own size.
    void SetNativeSize();

    Type GetType() const { return type_; }
    void SetType(Type type);
    float Fill() const { return fill_; }
    // Clamped to 0..1.
    void SetFill(float fill);

    Vec2 PreferredSize() override;

protected:
    void Load(const Fields& fields) override;
    void BuildMesh(Mesh& mesh) override;

private:
    Sprite sprite_;
    Type type_ = Type::Simple;
    float fill_ = 1;
};

}  // namespace engine
