#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Math.h"

using PangoContext = struct _PangoContext;
using PangoFont = struct _PangoFont;

namespace engine {

struct Raster;
class FontUse;

// All text is shaped at this font size and scaled afterwards. A layout is then the same in every window, and a new size
// costs no search for fonts.
inline constexpr float kShapingSize = 100;

// One shape of one font. Its lengths are those at the shaping size.
class Glyph {
public:
    // A raster and the area it covers around the glyph's origin, y down.
    struct Image {
        std::shared_ptr<Raster> raster;
        Rect area;
    };

    Glyph(const FontUse& use, PangoFont* font, std::uint32_t index, bool colored);

    // Around its origin, y down. Empty for a blank.
    const Rect& Ink() const { return ink_; }
    // An emoji, which brings its own colours.
    bool IsColored() const { return colored_; }
    // White, with `scale` pixels to a unit, and thickened all round by the outline. Main thread only.
    Image Rasterise(float scale, float outline);

private:
    struct Variant {
        std::weak_ptr<Raster> raster;
        Rect area;
        int generation = 0;
    };

    std::shared_ptr<PangoFont> font_;
    std::uint32_t index_;
    bool colored_;
    Rect ink_;
    // By scale and outline.
    std::map<std::pair<float, float>, Variant> variants_;
};

// The glyphs met in this run, and the context that shapes them.
class Glyphs {
public:
    Glyphs();

    PangoContext* Context(const FontUse& /*use*/) const { return context_.get(); }
    const std::shared_ptr<Glyph>& Get(const FontUse& use, PangoFont* font, std::uint32_t index, bool colored);

    // The nearest of a few scales at which glyphs look sharp when shown with that many pixels to a unit.
    static float RasterScale(float shownScale);

private:
    std::shared_ptr<PangoContext> context_;
    std::map<std::pair<PangoFont*, std::uint32_t>, std::shared_ptr<Glyph>> glyphs_;
};

}  // namespace engine
