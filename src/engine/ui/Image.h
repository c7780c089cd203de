#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite, or without one a plain rectangle of its colour.
// Fields: those of Graphic; sprite; type ("simple", "sliced" or "filled"); fill (0..1); fillFrom ("left", "right",
// "bottom", "top" or "radial": clockwise from the top); fit ("stretch", "contain" or "cover"); borderScale (of a sliced
// sprite's borders); native (true: the node takes the sprite's size).
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillFrom { Left, Right, Bottom, Top, Radial };
    enum class Fit { Stretch, Contain, Cover };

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
    void Paint(Painting& painting) override;

    // The sprite's borders (left, bottom, right, top) in the node's units, made smaller where they do not fit.
    static Vec4 GetAdjustedBorders(Vec4 border, const Rect& rect);
    float BorderScale() const { return borderScale_; }
    // The texture coordinates of what lies inside the borders: left, bottom, right, top.
    Vec4 InnerUv() const;
    // A sliced image whose sprite has borders.
    bool HasSlices() const;

private:
    // Where the whole sprite lies; with "cover" that reaches out of the node.
    Rect SpriteRect() const;
    void BuildSliced(Mesh& mesh) const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    float fill_ = 1;
    FillFrom fillFrom_ = FillFrom::Left;
    Fit fit_ = Fit::Stretch;
    float borderScale_ = 1;
};

}  // namespace engine
