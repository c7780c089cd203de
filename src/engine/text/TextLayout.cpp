/*
 * Shapes a text once at a fixed font size and fits it into rectangles by scaling. The constructor
 * fills one Pango layout with text, fonts and attributes; measuring, arranging and the caret
 * queries then break that same layout again for the width and scale they need. Each break replaces
 * the lines of the one before, so a block is used up before the next is made. Arrange sets the
 * rectangle and scale that the caret queries rely on, and so comes before them. Blocks run
 * downwards from their top, while rectangles have y upwards.
 */
#include "engine/text/TextLayout.h"

#include <pango/pango.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/text/FontUse.h"
#include "engine/text/TextLanguage.h"

namespace engine {

namespace {

// As fractions of the font size. They put capitals and ideographs in the middle of a line.
constexpr float kAscent = 0.965f;
constexpr float kDescent = 0.235f;
// The blank part of a line's height, which may reach out of the rectangle.
constexpr float kLeading = 0.2f;
// Scripts with stacked marks get more room between their lines, up to this.
constexpr float kLargestPitch = 1.45f;

// In units of the rectangle. Fits forgives this much excess, and BreakLines widens a line by half
// of it, so rounding does not wrap a text that was given its own measured width.
constexpr float kTolerance = 0.5f;
// Keeps ToPango within an int: a million times PANGO_SCALE, 1024, is about half of what an int
// holds.
constexpr float kWidestLine = 1'000'000;

float FromPango(int length) {
    return static_cast<float>(length) / PANGO_SCALE;
}

int ToPango(float length) {
    return static_cast<int>(std::ceil(std::clamp(length, -kWidestLine, kWidestLine) * PANGO_SCALE));
}

std::string_view IdeographFace(const std::string& language) {
    if (language.starts_with("ja")) return "JP";
    if (language.starts_with("ko")) return "KR";
    // Traditional forms need one of these exact tags; whatever is left, "en" included, gets the
    // simplified ones.
    return language == "zh-TW" || language == "zh-HK" || language == "zh-Hant" ? "TC" : "SC";
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
    // Indexed by the style's weight, so the order must follow that enumeration.
    constexpr std::array kWeights{PANGO_WEIGHT_NORMAL, PANGO_WEIGHT_BOLD, PANGO_WEIGHT_HEAVY};
    const std::string families = Format(
        "{0},Noto Sans,Noto Sans Arabic UI,Noto Sans Thai UI,Noto Sans Bengali UI,Noto Sans Arabic,"
        "Noto Sans Thai,Noto Sans Bengali,Noto Sans Devanagari,Noto Sans Hebrew,Noto Sans CJK {1}",
        style.font, IdeographFace(TextLanguage()));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    // An absolute size is in device units, not points, so the resolution of the context does not
    // alter it.
    pango_font_description_set_absolute_size(font, ToPango(kShapingSize));
    pango_font_description_set_weight(font, kWeights[static_cast<int>(style.weight)]);
    pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

// Null for a colour, which must not split a word that is shaped as one.
PangoAttribute* AttributeFor(const RichText::Span& span, const TextStyle& style) {
    if (span.tag == "b") {
        // Bold inside a text that is already bold must still stand out, so it goes one step
        // heavier.
        return pango_attr_weight_new(style.weight == TextStyle::Weight::Regular ? PANGO_WEIGHT_BOLD
                                                                                : PANGO_WEIGHT_HEAVY);
    }
    if (span.tag == "i") return pango_attr_style_new(PANGO_STYLE_ITALIC);
    // Relative to the style, as the whole layout is scaled later: size 40 in a style of 20 is
    // shaped at 200, and a scale of 0.2 brings it back to 40. It shrinks along with the rest when
    // the text is fitted.
    if (span.tag == "size") return pango_attr_size_new_absolute(ToPango(kShapingSize * span.size / style.size));
    return nullptr;
}

// Thai lines are broken by dictionary, which would split the words it does not know even across a word joiner.
void HonourWordJoiners(PangoAttrList* list, const std::string& text) {
    constexpr std::string_view kJoiner = "\u2060";
    // Starts at 1 because a joiner at the very beginning has no character before it to hold on to.
    for (std::size_t at = text.find(kJoiner, 1); at != std::string::npos; at = text.find(kJoiner, at + 1)) {
        const char* after = text.c_str() + at + kJoiner.size();
        if (*after == '\0') break;
        PangoAttribute* attribute = pango_attr_allow_breaks_new(false);
        // The range runs from the character before the joiner to the end of the one after it. In
        // "ab", joiner, "cd" the joiner takes bytes 2 to 4, so breaks are forbidden from 1 to 6.
        attribute->start_index = static_cast<guint>(g_utf8_prev_char(&text[at]) - text.c_str());
        attribute->end_index = static_cast<guint>(g_utf8_next_char(after) - text.c_str());
        pango_attr_list_insert(list, attribute);
    }
}

void SetAttributes(PangoLayout* layout, const RichText& text, const TextStyle& style) {
    PangoAttrList* list = pango_attr_list_new();
    pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
    for (const RichText::Span& span : text.spans) {
        PangoAttribute* attribute = AttributeFor(span, style);
        if (!attribute) continue;
        attribute->start_index = static_cast<guint>(span.begin);
        attribute->end_index = static_cast<guint>(span.end);
        // Change, unlike insert, replaces attributes of the same type in the range, so a size
        // opened later wins inside an earlier one. The list takes the attribute over.
        pango_attr_list_change(list, attribute);
    }
    HonourWordJoiners(list, text.plain);
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

// The largest size on the line, at the shaping size.
float FontSizeOf(const PangoLayoutLine& line, const RichText& text, const TextStyle& style) {
    const auto begin = static_cast<std::size_t>(line.start_index);
    const std::size_t end = begin + line.length;
    float plain = style.size;
    float marked = 0;
    for (const RichText::Span& span : text.spans) {
        if (span.tag != "size" || span.end <= begin || span.begin >= end) continue;
        marked = std::max(marked, span.size);
        // The style's own size stops counting only if a single span covers the whole line. In a
        // style of 20, size 10 over all of a line gives 50, but over a part of it 100.
        if (span.begin <= begin && span.end >= end) plain = 0;
    }
    return kShapingSize * std::max(plain, marked) / style.size;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, TextStyle style) : style_(std::move(style)) {
    // The size is a divisor from here on, so it must not be zero.
    style_.size = std::max(style_.size, 1.f);
    // Pango and the UTF-8 stepping in HonourWordJoiners need valid text. An empty view may hold a
    // null pointer, hence the literal.
    char* valid = g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text));
    text_ = style_.markup ? RichText::Parse(valid) : RichText{valid, {}};
    g_free(valid);

    const FontUse use;
    PangoContext* context = PerRun<Glyphs>().Context(use);
    // The context is shared by the layouts of the run, so the language is set before this one is
    // made from it.
    pango_context_set_language(context, pango_language_from_string(TextLanguage().c_str()));
    layout_.reset(pango_layout_new(context), ReleaseFontObject);
    pango_layout_set_text(layout_.get(), text_.plain.c_str(), -1);
    SetFont(layout_.get(), style_);
    SetAttributes(layout_.get(), text_, style_);
}

Vec2 TextLayout::Measure(float width) {
    if (!style_.wrap) width = 0;
    if (measuredWidth_ == width) return measured_;
    const float scale = style_.size / kShapingSize;
    const FontUse use;
    // The unwrapped width does not depend on the argument and is found only once; later calls with
    // another width renew just the height.
    if (!measuredWidth_) measured_.x = BreakLines(use, 0, scale).size.x * scale;
    measured_.y = BreakLines(use, width, scale).size.y * scale;
    measuredWidth_ = width;
    return measured_;
}

void TextLayout::Arrange(const Rect& rect) {
    // The flag is needed because the first rectangle given may equal the default one.
    if (arranged_ && rect_ == rect) return;
    arranged_ = true;
    rect_ = rect;
    const FontUse use;
    scale_ = FittingScale(use);
    // Broken afresh, since the search may have ended on another scale and did not allow breaks
    // within words.
    const Block block = BreakLines(use, rect.width, scale_);
    overflows_ = !text_.plain.empty() && !Fits(block, scale_);
    glyphs_.clear();
    for (const Line& line : block.lines) PlaceLine(use, line, LineOrigin(block, line));
}

TextLayout::Block TextLayout::BreakLines(const FontUse& /*use*/, float width, float scale, Breaking breaking) {
    PangoLayout* layout = layout_.get();
    const bool wraps = style_.wrap && width > 0;
    // The width is turned into shaping units: 200 at a scale of 0.2 becomes 200.25 / 0.2 =
    // 1001.25. Minus one turns wrapping off.
    pango_layout_set_width(layout, wraps ? ToPango((width + kTolerance / 2) / scale) : -1);
    pango_layout_set_wrap(layout, breaking == Breaking::Anywhere ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);

    Block block;
    float pitch = kAscent + kDescent;
    for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* shaped = static_cast<PangoLayoutLine*>(item->data);
        PangoRectangle extents;
        pango_layout_line_get_extents(shaped, nullptr, &extents);
        const float fontSize = FontSizeOf(*shaped, text_, style_);
        block.lines.push_back({shaped, FromPango(extents.width), 0, fontSize});
        pitch = std::clamp(FromPango(extents.height) / fontSize, pitch, kLargestPitch);
    }

    // With a line spacing of 1 this is 0 at a pitch of 1.2, and 0.2 of the font size at 1.4. A
    // smaller spacing makes it negative and draws lines together.
    const float gap = pitch * style_.lineSpacing - kAscent - kDescent;
    for (Line& line : block.lines) {
        if (&line != &block.lines.front()) block.size.y += gap * line.fontSize;
        line.baseline = block.size.y + kAscent * line.fontSize;
        block.size = {std::max(block.size.x, line.width), line.baseline + kDescent * line.fontSize};
    }
    return block;
}

// The text shrinks before it lets a word be broken.
float TextLayout::FittingScale(const FontUse& use) {
    constexpr float kPrecision = 0.25f / kShapingSize;
    const auto fits = [&](float scale) {
        // Without breaks inside words, a word too long for the rectangle sticks out and counts as
        // not fitting, which makes the text shrink.
        return Fits(BreakLines(use, rect_.width, scale, Breaking::BetweenWords), scale);
    };
    float large = style_.size / kShapingSize;
    float small = style_.minSize / kShapingSize;
    if (small <= 0 || small >= large || fits(large)) return large;
    // Halves the range while the large end is known not to fit. From size 40 down to 10 that takes
    // seven steps to get within a quarter of a unit. The small end may be the untested minimum, so
    // Arrange checks the result again.
    while (large - small > kPrecision) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

bool TextLayout::Fits(const Block& block, float scale) const {
    // The leading may stick out: one line of size 20 is 24 high but needs only (120 - 20) * 0.2 -
    // 0.5 = 19.5. A side of zero or less sets no limit.
    const Vec2 needed = (block.size - Vec2(0, kLeading * kShapingSize)) * scale - kTolerance;
    return (rect_.width <= 0 || needed.x <= rect_.width) && (rect_.height <= 0 || needed.y <= rect_.height);
}

Vec2 TextLayout::LineOrigin(const Block& block, const Line& line) const {
    // The share of the spare room that lies to the left and above, in the order of the enumerations.
    const std::array left{0.5f, 0.f, 1.f, line.shaped->resolved_dir == PANGO_DIRECTION_RTL ? 1.f : 0.f};
    constexpr std::array kAbove{0.5f, 0.f, 1.f};
    // Negative when the text overflows; centred text then sticks out equally on both sides.
    const Vec2 spare = rect_.Size() - Vec2(line.width, block.size.y) * scale_;
    return {rect_.x + spare.x * left[static_cast<int>(style_.align)],
            rect_.Max().y - spare.y * kAbove[static_cast<int>(style_.verticalAlign)] - line.baseline * scale_};
}

void TextLayout::PlaceLine(const FontUse& use, const Line& line, Vec2 origin) {
    int pen = 0;
    for (const GSList* item = line.shaped->runs; item; item = item->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(item->data);
        for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run.glyphs->glyphs[i];
            const Vec2 offset(FromPango(pen + info.geometry.x_offset), -FromPango(info.geometry.y_offset));
            // Advanced before anything is skipped, so blanks keep their width. Whole Pango units
            // add up without rounding.
            pen += info.geometry.width;
            if (info.glyph == PANGO_GLYPH_EMPTY || !run.item->analysis.font) continue;
            const auto& glyph = PerRun<Glyphs>().Get(use, run.item->analysis.font, info.glyph, info.attr.is_color);
            if (glyph->Ink().IsEmpty()) continue;
            // The cluster offset counts from the start of the run's item. Glyphs of one cluster
            // share it, so a ligature has a single colour.
            glyphs_.push_back(
                {glyph, origin + offset * scale_, text_.ColorAt(run.item->offset + run.glyphs->log_clusters[i])});
        }
    }
}

bool TextLayout::HasMissingGlyphs() const {
    const FontUse use;
    return pango_layout_get_unknown_glyphs_count(layout_.get()) > 0;
}

Rect TextLayout::CaretRect(int characterIndex) {
    const FontUse use;
    // Measure may have broken the layout at another width since Arrange, so the arranged lines are
    // restored first.
    const Block block = BreakLines(use, rect_.width, scale_);
    const auto byte = static_cast<int>(FirstCharacters(text_.plain, std::max(characterIndex, 0)).size());
    int lineIndex = 0;
    int x = 0;
    pango_layout_index_to_line_x(layout_.get(), byte, false, &lineIndex, &x);
    const Line& line = block.lines.at(lineIndex);
    // Pango puts a line's end on the right, whichever way the line runs.
    if (line.shaped->resolved_dir == PANGO_DIRECTION_RTL && byte == line.shaped->start_index + line.shaped->length)
        x = 0;
    const Vec2 origin = LineOrigin(block, line);
    const float size = line.fontSize * scale_;
    // No width, and as high as the line without its gap: at size 20 from 4.7 below the baseline to
    // 19.3 above.
    return {origin.x + FromPango(x) * scale_, origin.y - kDescent * size, 0, (kAscent + kDescent) * size};
}

int TextLayout::CharacterAt(Vec2 point) {
    const FontUse use;
    const Block block = BreakLines(use, rect_.width, scale_);
    // Takes the first line whose lower edge is not above the point. The last line is left out of
    // the search and so also catches whatever lies below it; Pango gives even an empty text one
    // line.
    const Line& line = *std::find_if(block.lines.begin(), block.lines.end() - 1, [&](const Line& candidate) {
        return point.y >= LineOrigin(block, candidate).y - kDescent * candidate.fontSize * scale_;
    });
    int byte = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(line.shaped, ToPango((point.x - LineOrigin(block, line).x) / scale_), &byte,
                                 &trailing);
    // Trailing is above zero when the point lies in the far half of a character, which moves the
    // result to the position behind it.
    return CharacterCount(std::string_view(text_.plain).substr(0, byte)) + trailing;
}

}  // namespace engine
