/*
 * Builds the mesh of a sprite or plain rectangle in one of three ways: a single quad, a radial fan
 * or a grid of slices. SpriteRect places the whole sprite according to the fit, and UvAt maps
 * points of the mesh back into it, so cutting a shape down crops the picture instead of squeezing
 * it. Paint then passes on the mesh with the size at which the sprite appears.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

#include "engine/render/Painting.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

Vec2 UvAt(const Rect& spriteRect, Vec2 point) {
    return (point - spriteRect.Min()) / spriteRect.Size();
}

// Keeps the edge that the fill starts from and moves the opposite one: x from 0 to 200 with fill
// 0.25 from the right becomes 150 to 200.
Rect FilledPart(const Rect& rect, Image::FillFrom from, float fill) {
    Vec2 min = rect.Min();
    Vec2 max = rect.Max();
    const int axis = from == Image::FillFrom::Left || from == Image::FillFrom::Right ? 0 : 1;
    if (from == Image::FillFrom::Left || from == Image::FillFrom::Bottom) {
        max[axis] = min[axis] + rect.Size()[axis] * fill;
    } else {
        min[axis] = max[axis] - rect.Size()[axis] * fill;
    }
    return Rect::FromCorners(min, max);
}

// A fan from the centre, an eighth of a turn at a time, so that each triangle's far side lies on the rectangle.
void AddRadial(Mesh& mesh, const Rect& rect, const Rect& spriteRect, Color32 color, float fill) {
    constexpr int kSectors = 8;
    const auto add = [&](Vec2 point) { mesh.vertices.push_back({{point, 0}, color, UvAt(spriteRect, point)}); };
    add(rect.Center());
    // The last step is cut short at the fill itself: 0.3 gives rim points at 0, 0.125, 0.25 and
    // 0.3 of a turn, so three triangles.
    for (int i = 0; i <= std::ceil(fill * kSectors); ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * std::min(static_cast<float>(i) / kSectors, fill);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component moves the direction from the circle onto a square: at
        // an eighth of a turn (0.71, 0.71) becomes (1, 1), the corner. Half the rectangle's size
        // then stretches it to fit.
        add(rect.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * rect.Size() / 2.f);
        // Vertex 0 is the centre, so rim point i is vertex i + 1. These indices count from the
        // start of the mesh, which must be empty beforehand, as GetMesh leaves it.
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
}

}  // namespace

void Image::Load(const Fields& fields) {
    Graphic::Load(fields);
    fields.Read("sprite", sprite_);
    fields.ReadEnum("type", type_, {"simple", "sliced", "filled"});
    // Goes through SetFill so that the loaded value is clamped too.
    SetFill(fields.Value("fill", fill_));
    fields.ReadEnum("fillFrom", fillFrom_, {"left", "right", "bottom", "top", "radial"});
    fields.ReadEnum("fit", fit_, {"stretch", "contain", "cover"});
    fields.Read("borderScale", borderScale_);
    if (fields.Value("native", false)) SetNativeSize();
}

void Image::SetSprite(Sprite sprite) {
    // Compared before the move below replaces the old sprite.
    if (sprite != sprite_) SetMeshDirty();
    sprite_ = std::move(sprite);
}

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetSize(sprite_.Size());
}

void Image::SetType(Type type) {
    type_ = type;
    SetMeshDirty();
}

void Image::SetFill(float fill) {
    // Written so that a NaN, which fails the comparison, ends up as 0.
    fill = fill > 0 ? std::min(fill, 1.f) : 0;
    if (fill == fill_) return;
    fill_ = fill;
    SetMeshDirty();
}

Vec2 Image::PreferredSize() {
    return sprite_.Size();
}

Vec4 Image::GetAdjustedBorders(Vec4 border, const Rect& rect) {
    for (const int axis : {0, 1}) {
        const float both = border[axis] + border[axis + 2];
        // Each axis shrinks on its own, keeping the ratio of its two borders: 40 and 60 in a width
        // of 50 become 20 and 30. Skipping a sum of zero avoids dividing by it.
        if (both == 0 || rect.Size()[axis] >= both) continue;
        border[axis] *= rect.Size()[axis] / both;
        border[axis + 2] *= rect.Size()[axis] / both;
    }
    return border;
}

Vec4 Image::InnerUv() const {
    // Uses the sprite's own borders, not the adjusted ones: shrinking them on the node must not
    // change which part of the texture they show. A border of 20 in a width of 100 gives 0.2 on
    // the left and 0.8 on the right.
    const Vec4 share = sprite_.Border() / Vec4(sprite_.Size(), sprite_.Size());
    return {share.x, share.y, 1 - share.z, 1 - share.w};
}

bool Image::HasSlices() const {
    return type_ == Type::Sliced && sprite_.Border() != Vec4(0);
}

Rect Image::SpriteRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!sprite_ || fit_ == Fit::Stretch) return rect;
    const Vec2 scales = rect.Size() / sprite_.Size();
    // A 100 by 50 sprite in a 200 by 200 node has scales 2 and 4: "contain" makes it 200 by 100,
    // "cover" 400 by 200.
    const Vec2 size =
        sprite_.Size() * (fit_ == Fit::Contain ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y));
    return Rect::FromCorners(rect.Center() - size / 2.f, rect.Center() + size / 2.f);
}

void Image::BuildMesh(Mesh& mesh) {
    if (GetNode().LocalRect().IsEmpty()) return;
    // Slices fill the node's whole rectangle, so fit and fill have no effect on them. A sliced
    // image without borders goes on as a plain quad.
    if (HasSlices()) return BuildSliced(mesh);

    const Color32 color = Color32::From(GetColor());
    const Rect spriteRect = SpriteRect();
    // With "cover" the quad stops at the node's edges. If the sprite is 400 wide in a node of 200,
    // u runs from 0.25 to 0.75.
    Rect shown = fit_ == Fit::Cover ? GetNode().LocalRect() : spriteRect;
    if (type_ == Type::Filled) {
        if (fill_ == 0) return;
        if (fillFrom_ == FillFrom::Radial) return AddRadial(mesh, shown, spriteRect, color, fill_);
        shown = FilledPart(shown, fillFrom_, fill_);
    }
    mesh.AddQuad(shown.Min(), shown.Max(), color, UvAt(spriteRect, shown.Min()), UvAt(spriteRect, shown.Max()));
}

void Image::BuildSliced(Mesh& mesh) const {
    const Rect rect = GetNode().LocalRect();
    const Vec4 border = GetAdjustedBorders(sprite_.Border() * borderScale_, rect);
    const Vec4 inner = InnerUv();
    const std::array cuts{rect.Min(), rect.Min() + Vec2(border.x, border.y), rect.Max() - Vec2(border.z, border.w),
                          rect.Max()};
    const std::array uvs{Vec2(0), Vec2(inner.x, inner.y), Vec2(inner.z, inner.w), Vec2(1)};
    const Color32 color = Color32::From(GetColor());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            mesh.vertices.push_back({{cuts[column].x, cuts[row].y, 0}, color, {uvs[column].x, uvs[row].y}});
            // The vertex is added before this test, even when its patch has no width or height,
            // because the indices below count on four vertices in every row.
            if (row == 0 || column == 0 || cuts[column].x == cuts[column - 1].x || cuts[row].y == cuts[row - 1].y)
                continue;
            const int last = row * 4 + column;
            // The corners go round the patch that ends at this vertex; for vertex 5 they are 0, 4,
            // 5 and 1.
            const std::array corners{last - 5, last - 1, last, last - 4};
            for (const int corner : kQuadIndices) mesh.indices.push_back(corners[corner]);
        }
    }
}

void Image::Paint(Painting& painting) {
    Vec2 extent = SpriteRect().Size();
    if (HasSlices()) {
        // The detail is in the borders, which keep their size however far the middle is stretched.
        const Vec4 border = sprite_.Border();
        const Vec4 shown = GetAdjustedBorders(border * borderScale_, GetNode().LocalRect());
        for (const int axis : {0, 1}) {
            const float both = border[axis] + border[axis + 2];
            // Gives the size the whole sprite would have at the scale of its borders: a width of
            // 100 with borders of 20 and 20, shown as 10 and 10, counts as 50.
            if (both > 0) extent[axis] = sprite_.Size()[axis] * (shown[axis] + shown[axis + 2]) / both;
        }
    }
    painting.AddMesh(GetMesh(), &sprite_, extent, true);
}

}  // namespace engine
