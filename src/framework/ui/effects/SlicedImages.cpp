/*
 * Builds meshes for two kinds of sliced image and leaves images without slices to
 * Image::BuildMesh. Each GenerateSlicedSprite_ lists cuts across the node and the matching cuts in
 * the sprite, then adds a quad between neighbouring cuts. The two lists must stay in step, since
 * one index reads both.
 */
#include "framework/ui/effects/SlicedImages.h"

#include "engine/scene/Node.h"

namespace spades {

using namespace engine;

REGISTER_COMPONENT(ReverseSlicedImage);
REGISTER_COMPONENT(SlicedFilledImage);

namespace {

// The borders share the spare length in the ratio of their sizes. Without any, the middle has it all.
std::array<float, 4> CutsAroundMiddle(float length, float spriteLength, float before, float after) {
    // A length of 100 for a sprite of 60 with borders of 10 and 30 has a middle of 20. The spare
    // 80 splits into 20 and 60, so the cuts are 0, 20, 40 and 100.
    const float middle = spriteLength - before - after;
    // A node no longer than the middle squeezes it and gives the borders no width. The second test
    // also keeps the division below from a zero sum.
    if (length <= middle || before + after == 0) return {0, 0, length, length};
    const float first = before / (before + after) * (length - middle);
    return {0, first, first + middle, length};
}

}  // namespace

void ReverseSlicedImage::BuildMesh(Mesh& mesh) {
    HasSlices() ? GenerateSlicedSprite_(mesh) : Image::BuildMesh(mesh);
}

void ReverseSlicedImage::GenerateSlicedSprite_(Mesh& toFill) const {
    const Rect rect = GetNode().LocalRect();
    const Vec4 border = GetAdjustedBorders(GetSprite().Border() * BorderScale(), rect);
    const Vec2 spriteSize = GetSprite().Size();
    const std::array x = CutsAroundMiddle(rect.width, spriteSize.x, border.x, border.z);
    const std::array y = CutsAroundMiddle(rect.height, spriteSize.y, border.y, border.w);
    const Vec4 inner = InnerUv();
    const std::array u{0.f, inner.x, inner.z, 1.f};
    const std::array v{0.f, inner.y, inner.w, 1.f};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            toFill.AddQuad(rect.Min() + Vec2(x[i], y[j]), rect.Min() + Vec2(x[i + 1], y[j + 1]),
                           Color32::From(GetColor()), {u[i], v[j]}, {u[i + 1], v[j + 1]});
        }
    }
}

void SlicedFilledImage::BuildMesh(Mesh& mesh) {
    GetSprite() && GetType() == Type::Sliced ? GenerateSlicedSprite_(mesh) : Image::BuildMesh(mesh);
}

void SlicedFilledImage::GenerateSlicedSprite_(Mesh& toFill) const {
    const Rect rect = GetNode().LocalRect();
    if (rect.IsEmpty()) return;
    const Vec4 border = GetAdjustedBorders(GetSprite().Border() * BorderScale(), rect);
    const float left = border.x;
    const float right = border.z;
    const float filled = rect.width * Fill();
    // In the node's units, so that a bar with scaled borders still ends on the sprite's last column.
    const float spriteWidth = GetSprite().Size().x * BorderScale();
    const Vec4 inner = InnerUv();

    std::vector<float> x;
    std::vector<float> u;
    // The fill ends inside the left border: 5 units of a sprite 40 wide show u from 0 to 0.125.
    if (filled < left) {
        x = {0, filled};
        u = {0, filled / spriteWidth};
    } else if (rect.width - filled >= right) {
        // The sprite's whole middle is squeezed into the part filled so far.
        x = {0, left, filled};
        u = {0, inner.x, inner.z};
    } else {
        x = {0, left, filled - right, filled};
        // The last quad stays as wide as the border while its u range grows. With a width of 100,
        // a border of 10 and a sprite of 40, a fill of 95 ends at 0.75 + 5 / 40 = 0.875.
        u = {0, inner.x, inner.z, inner.z + (filled - (rect.width - right)) / spriteWidth};
    }
    for (std::size_t k = 0; k + 1 < x.size(); ++k) {
        // Only x is cut; the sprite's full height spans the rect.
        toFill.AddQuad({rect.x + x[k], rect.y}, {rect.x + x[k + 1], rect.Max().y}, Color32::From(GetColor()), {u[k], 0},
                       {u[k + 1], 1});
    }
}

}  // namespace spades
