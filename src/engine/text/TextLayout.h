#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/Glyphs.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

using PangoLayout = struct _PangoLayout;
using PangoLayoutLine = struct _PangoLayoutLine;

namespace engine {

// One text in one style, broken into lines and fitted into a rectangle. Lines are as high as the style's size asks,
// whatever font their characters come from, so that every script sits alike in a button.
// Main thread only; each call into Pango holds a FontUse.
class TextLayout {
public:
    struct PlacedGlyph {
        std::shared_ptr<Glyph> glyph;
        Vec2 origin;
        // Set by markup.
        std::optional<Color> color;
    };

    TextLayout(std::string_view text, TextStyle style);

    // At full size: the width without wrapping, and the height when wrapped to that width (0 for any).
    Vec2 Measure(float width);
    // What follows tells of the last rectangle given here.
    void Arrange(const Rect& rect);

    // Line by line, from left to right; blanks are left out.
    const std::vector<PlacedGlyph>& PlacedGlyphs() const { return glyphs_; }
    // The rectangle's units to one unit of a glyph.
    float Scale() const { return scale_; }
    bool Overflows() const { return overflows_; }
    bool HasMissingGlyphs() const;
    Rect CaretRect(int characterIndex);
    int CharacterAt(Vec2 point);

private:
    // At the shaping size, y down from the top of the first line.
    struct Line {
        PangoLayoutLine* shaped;
        float width;
        float baseline;
        float fontSize;
    };
    struct Block {
        std::vector<Line> lines;
        Vec2 size{0};
    };
    enum class Breaking { BetweenWords, Anywhere };

    // The lines are valid until the next call.
    Block BreakLines(const FontUse& use, float width, float scale, Breaking breaking = Breaking::Anywhere);
    float FittingScale(const FontUse& use);
    bool Fits(const Block& block, float scale) const;
    Vec2 LineOrigin(const Block& block, const Line& line) const;
    void PlaceLine(const FontUse& use, const Line& line, Vec2 origin);

    TextStyle style_;
    RichText text_;
    std::shared_ptr<PangoLayout> layout_;

    std::optional<float> measuredWidth_;
    Vec2 measured_{0};

    Rect rect_;
    bool arranged_ = false;
    float scale_ = 1;
    bool overflows_ = false;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
