#include "engine/text/Glyphs.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/render/RasterCache.h"
#include "engine/text/FontUse.h"

namespace engine {

namespace {

// Clear pixels round the ink, over which the filter fades the edge.
constexpr float kMargin = 2;

// White on clear, with the glyph's origin at -origin. The cairo context lets go of the font before the use ends.
Bitmap DrawGlyph(PangoFont* font, std::uint32_t index, PixelSize size, Vec2 origin, float scale, float outline) {
    const FontUse use;
    return Bitmap::Draw(size, [&](cairo_t* context) {
        PangoGlyphInfo info{.glyph = index};
        int cluster = 0;
        PangoGlyphString string{.num_glyphs = 1, .glyphs = &info, .log_clusters = &cluster};
        cairo_translate(context, -origin.x, -origin.y);
        cairo_scale(context, scale, scale);
        cairo_set_source_rgb(context, 1, 1, 1);
        if (outline > 0) {
            pango_cairo_glyph_string_path(context, font, &string);
            cairo_set_line_width(context, 2 * outline);
            cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(context);
        }
        cairo_move_to(context, 0, 0);
        pango_cairo_show_glyph_string(context, font, &string);
    });
}

}  // namespace

Glyph::Glyph(const FontUse& /*use*/, PangoFont* font, std::uint32_t index, bool colored)
    : font_(static_cast<PangoFont*>(g_object_ref(font)), ReleaseFontObject), index_(index), colored_(colored) {
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, index, &ink, nullptr);
    const Vec2 corner = Vec2(ink.x, ink.y) / float{PANGO_SCALE};
    ink_ = Rect::FromCorners(corner, corner + Vec2(ink.width, ink.height) / float{PANGO_SCALE});
}

Glyph::Image Glyph::Rasterise(float scale, float outline) {
    RasterCache& cache = PerRun<RasterCache>();
    Variant& variant = variants_[{scale, outline}];
    if (auto raster = variant.raster.lock(); raster && variant.generation == cache.Generation()) {
        return {std::move(raster), variant.area};
    }

    const Vec2 min = glm::floor((ink_.Min() - outline) * scale - kMargin);
    const Vec2 max = glm::ceil((ink_.Max() + outline) * scale + kMargin);
    const Bitmap bitmap = DrawGlyph(font_.get(), index_, max - min, min, scale, outline);
    std::shared_ptr<Raster> raster = cache.Add(cache.NewSubject(), bitmap);
    variant = {raster, Rect::FromCorners(min / scale, max / scale), cache.Generation()};
    return {std::move(raster), variant.area};
}

Glyphs::Glyphs() {
    const FontUse use;
    context_.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()), ReleaseFontObject);
    // Hinting suits one size and one grid of pixels, and these glyphs are scaled and moved freely.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(Context(use), options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(Context(use), false);
}

const std::shared_ptr<Glyph>& Glyphs::Get(const FontUse& use, PangoFont* font, std::uint32_t index, bool colored) {
    std::shared_ptr<Glyph>& glyph = glyphs_[{font, index}];
    if (!glyph) glyph = std::make_shared<Glyph>(use, font, index, colored);
    return glyph;
}

// The scales rise by the square root of 2. Small glyphs get up to twice the pixels they cover, which keeps them crisp
// wherever they fall on the grid; large ones do not need that.
float Glyphs::RasterScale(float shownScale) {
    constexpr float kSmallest = 0.04f;
    constexpr float kLargestOversampled = 1;
    constexpr float kLargest = 5;
    const float step = 2 * std::log2(std::clamp(shownScale, kSmallest, kLargest));
    return std::exp2((shownScale <= kLargestOversampled ? std::floor(step + 0.01f) + 2 : std::floor(step) + 1) / 2);
}

}  // namespace engine
