/*
 * Changes the finished mesh of a text in place: positions, colours or uv1, without adding or
 * removing vertices. The effects that need a glyph's place in its line get it from FindLines, and
 * all glyph arithmetic relies on kGlyphVertices vertices per glyph. Gradient overwrites alpha, so
 * run after ShowText it would bring hidden glyphs back.
 */
#include "framework/ui/effects/TextEffects.h"

#include "engine/scene/Fields.h"
#include "framework/ui/effects/TextLines.h"

namespace QMZ {

using namespace engine;

REGISTER_COMPONENT(Curved);
REGISTER_COMPONENT(Gradient);
REGISTER_COMPONENT(Detail);
REGISTER_COMPONENT(ShowText);

void Curved::Load(const Fields& fields) {
    fields.Read("curveForText", curveForText);
    fields.Read("curveMultiplier", curveMultiplier);
}

void Curved::ModifyMesh(Mesh& mesh) {
    const Rect rect = GetNode().LocalRect();
    // The width is the divisor below. In a node 200 wide that starts at -100, a vertex at 50 reads
    // the curve at 0.75.
    if (rect.width == 0) return;
    for (Vertex& vertex : mesh.vertices) {
        vertex.position.y += curveForText.At((vertex.position.x - rect.x) / rect.width) * curveMultiplier;
    }
}

void Gradient::Load(const Fields& fields) {
    fields.Read("topColor", topColor);
    fields.Read("bottomColor", bottomColor);
}

void Gradient::ModifyMesh(Mesh& mesh) {
    const Color32 top = Color32::From(topColor);
    const Color32 bottom = Color32::From(bottomColor);
    for (const TextLine& line : FindLines(mesh)) {
        for (Vertex& vertex : line.vertices) {
            // Corners that FindLines does not measure can lie outside the line's range, and an
            // unclamped share could push a channel past what a byte holds.
            const float t = std::clamp(line.HeightShare(vertex), 0.f, 1.f);
            const auto blend = [t](int from, int to) { return static_cast<std::uint8_t>(from + (to - from) * t); };
            vertex.color = {blend(bottom.r, top.r), blend(bottom.g, top.g), blend(bottom.b, top.b),
                            blend(bottom.a, top.a)};
        }
    }
}

void Detail::ModifyMesh(Mesh& mesh) {
    // Follows the order of a glyph's vertices: top left, top right, bottom right, bottom left.
    constexpr std::array kAcross{0.f, 1.f, 1.f, 0.f};
    for (const TextLine& line : FindLines(mesh)) {
        for (std::size_t i = 0; i < line.vertices.size(); ++i) {
            line.vertices[i].uv1 = {kAcross[i % kGlyphVertices], line.HeightShare(line.vertices[i])};
        }
    }
}

void ShowText::Load(const Fields& fields) {
    // Goes through SetP so that a loaded share is clamped too; without the field the present one
    // stays.
    SetP(fields.Value("p", p_));
    Expose("SetP", &ShowText::SetP);
}

void ShowText::SetP(float share) {
    p_ = std::clamp(share, 0.f, 1.f);
    SetDirty();
}

void ShowText::ModifyMesh(Mesh& mesh) {
    const std::size_t glyphs = mesh.vertices.size() / kGlyphVertices;
    // Rounds down, so half of 5 glyphs shows 2. A share of at most 1 keeps the offset below within
    // the mesh.
    const auto shown = static_cast<std::size_t>(p_ * static_cast<float>(glyphs));
    for (Vertex& vertex : std::span(mesh.vertices).subspan(shown * kGlyphVertices)) vertex.color = {0, 0, 0, 0};
}

}  // namespace QMZ
