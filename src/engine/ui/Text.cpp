#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Painting.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextLayout.h"

namespace engine {

REGISTER_COMPONENT(Text);

struct Text::Coat {
    // Without one, the colours of the mesh.
    std::optional<Color32> color;
    float outline = 0;
    Vec2 offset{0};
};

namespace {

// The quad spans the glyph's ink, and the raster reaches beyond that. The effects may have moved each corner.
std::array<Vec3, 4> StretchTo(std::span<const Vertex, 4> quad, const Rect& ink, const Rect& area, Vec2 offset) {
    const Vec2 min = (area.Min() - ink.Min()) / ink.Size();
    const Vec2 max = (area.Max() - ink.Min()) / ink.Size();
    const auto at = [&](float u, float v) {
        const Vec3 top = glm::mix(quad[0].position, quad[1].position, u);
        const Vec3 bottom = glm::mix(quad[3].position, quad[2].position, u);
        return glm::mix(top, bottom, v) + Vec3(offset, 0);
    };
    return {at(min.x, min.y), at(max.x, min.y), at(max.x, max.y), at(min.x, max.y)};
}

}  // namespace

Text::Text() = default;

Text::~Text() = default;

void Text::Load(const Fields& fields) {
    Graphic::Load(fields);
    if (fields.Has("text")) text_ = ReplaceAll(fields.Value("text", std::string()), "\\n", "\n");
    fields.Read("size", style_.size);
    fields.Read("minSize", style_.minSize);
    fields.Read("font", style_.font);
    fields.ReadEnum("weight", style_.weight, {"regular", "bold", "black"});
    fields.Read("italic", style_.italic);
    fields.ReadEnum("align", style_.align, {"center", "left", "right", "start"});
    fields.ReadEnum("valign", style_.verticalAlign, {"middle", "top", "bottom"});
    fields.Read("wrap", style_.wrap);
    fields.Read("lineSpacing", style_.lineSpacing);
    fields.Read("markup", style_.markup);
    fields.Read("outline", outline_);
    fields.Read("outlineColor", outlineColor_);
    fields.Read("shadow", shadow_);
    fields.Read("shadowColor", shadowColor_);
    SetLayoutDirty();
}

void Text::Set(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetLayoutDirty();
}

void Text::SetFontSize(float size) {
    if (std::exchange(style_.size, size) != size) SetLayoutDirty();
}

void Text::SetMarkup(bool markup) {
    if (std::exchange(style_.markup, markup) != markup) SetLayoutDirty();
}

void Text::SetAlign(TextStyle::Align align) {
    if (std::exchange(style_.align, align) != align) SetLayoutDirty();
}

void Text::SetOutlineColor(const Color& color) {
    if (std::exchange(outlineColor_, color) != color) SetMeshDirty();
}

void Text::SetLayoutDirty() {
    layout_.reset();
    SetMeshDirty();
}

TextLayout& Text::Shaped() {
    if (!layout_) layout_ = std::make_unique<TextLayout>(text_, style_);
    return *layout_;
}

TextLayout& Text::Arranged() {
    Shaped().Arrange(GetNode().LocalRect());
    return *layout_;
}

Vec2 Text::PreferredSize() {
    return Shaped().Measure(GetNode().Size().x);
}

bool Text::Overflows() {
    return Arranged().Overflows();
}

bool Text::HasMissingGlyphs() {
    return Shaped().HasMissingGlyphs();
}

Rect Text::CaretRect(int characterIndex) {
    return Arranged().CaretRect(characterIndex);
}

int Text::CharacterAt(Vec2 local) {
    return Arranged().CharacterAt(local);
}

void Text::BuildMesh(Mesh& mesh) {
    if (text_.empty()) return;
    const TextLayout& layout = Arranged();
    for (const auto& [glyph, origin, marked] : layout.PlacedGlyphs()) {
        const Color hue = glyph->IsColored() ? kWhite : marked.value_or(GetColor().WithAlpha(1));
        const Color32 color = Color32::From(hue.WithAlpha(hue.a * Alpha()));
        const Rect& ink = glyph->Ink();
        const auto corner = [&, origin = origin](float u, float v) {
            const Vec2 offset = (ink.Min() + ink.Size() * Vec2(u, v)) * layout.Scale();
            return Vertex{{origin.x + offset.x, origin.y - offset.y, 0}, color, {u, 1 - v}};
        };
        mesh.AddQuad({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    }
}

Rect Text::PaintedBounds() {
    const Rect ink = GetMesh().Bounds();
    if (ink.IsEmpty()) return ink;
    const Vec2 reach = glm::abs(shadow_) + outline_;
    return Rect::FromCorners(ink.Min() - reach, ink.Max() + reach);
}

void Text::Paint(Painting& painting) {
    ChooseRasterScale(painting);
    if (shadow_ != Vec2(0)) PaintCoat(painting, {Color32::From(shadowColor_), outline_, shadow_});
    if (outline_ > 0) PaintCoat(painting, {Color32::From(outlineColor_), outline_});
    PaintCoat(painting, {});
}

void Text::ChooseRasterScale(Painting& painting) {
    constexpr float kLeastPassable = 0.7f;
    const auto larger = [scale = Arranged().Scale()](Vec2 pixels) { return std::max(pixels.x, pixels.y) * scale; };
    const float shown = larger(painting.PixelScale());
    if (!painting.IsResizing(painting.PixelScale() * kShapingSize)) {
        rasterScale_ = Glyphs::RasterScale(shown);
    } else if (rasterScale_ < shown * kLeastPassable) {
        rasterScale_ = Glyphs::RasterScale(larger(painting.RestingPixelScale()));
    }
}

void Text::PaintCoat(Painting& painting, const Coat& coat) {
    const std::span vertices = GetMesh().vertices;
    const auto& glyphs = layout_->PlacedGlyphs();
    // The outline shrinks with the text. Rounding it lets texts of nearly the same size share their rasters.
    const float outline = std::round(2 * coat.outline * kShapingSize / std::max(style_.size, 1.f)) / 2;
    for (std::size_t i = 0; i < std::min(glyphs.size(), vertices.size() / 4); ++i) {
        Glyph& glyph = *glyphs[i].glyph;
        const auto quad = vertices.subspan(4 * i).first<4>();
        const float radius = (glyph.Ink().width + glyph.Ink().height + kShapingSize) * layout_->Scale();
        if ((coat.color && glyph.IsColored()) || !painting.IsOnScreen(quad[0].position, radius)) continue;

        std::array<Color32, 4> colors;
        std::ranges::transform(quad, colors.begin(), [&](const Vertex& vertex) {
            return coat.color ? *coat.color * Color32{.a = vertex.color.a} : vertex.color;
        });
        const Glyph::Image image = glyph.Rasterise(rasterScale_, outline);
        painting.AddQuad(image.raster, StretchTo(quad, glyph.Ink(), image.area, coat.offset), colors);
    }
}

}  // namespace engine
