#pragma once

#include <memory>
#include <string>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextLayout;

// Shaped text in any script. Its mesh is one quad per glyph: top left, top right, bottom right, bottom left.
// Fields: those of Graphic; text ("\n" breaks the line); size; minSize (shrinks down to this to fit the rectangle);
// font (a family); weight ("regular", "bold" or "black"); italic; align ("center", "left", "right", or "start" for the
// side the text's script starts on); valign ("middle", "top" or "bottom"); wrap (false unless set); lineSpacing (a
// factor); markup (<color=#rrggbb>, <b>, <i> and <size=n>; true unless set); outline and outlineColor; shadow (an
// offset) and shadowColor.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& Get() const { return text_; }
    void Set(std::string text);
    void Set(int number) { Set(std::to_string(number)); }

    float FontSize() const { return style_.size; }
    void SetFontSize(float size);
    void SetMarkup(bool markup);
    void SetAlign(TextStyle::Align align);
    void SetOutlineColor(const Color& color);
    // The text is shaped again when it is next drawn or measured.
    void SetLayoutDirty();

    // The width on one line, and the height at the node's present width.
    Vec2 PreferredSize() override;
    // Whether it is too large for its rectangle even at the smallest size. An extent of 0 holds anything.
    bool Overflows();
    bool HasMissingGlyphs();

    // For editing: where the caret stands before the character with this index, in local space; and the reverse.
    Rect CaretRect(int characterIndex);
    int CharacterAt(Vec2 local);

protected:
    void Load(const Fields& fields) override;
    void BuildMesh(Mesh& mesh) override;
    void Paint(Painting& painting) override;
    Rect PaintedBounds() override;

private:
    // One coat of all glyphs: the shadow, the outline or the letters themselves.
    struct Coat;

    TextLayout& Shaped();
    TextLayout& Arranged();
    void ChooseRasterScale(Painting& painting);
    void PaintCoat(Painting& painting, const Coat& coat);

    std::string text_;
    TextStyle style_;
    float outline_ = 0;
    Color outlineColor_ = kBlack;
    Vec2 shadow_{0};
    Color shadowColor_ = kBlack.WithAlpha(0.5f);
    std::unique_ptr<TextLayout> layout_;
    float rasterScale_ = 0;
};

}  // namespace engine
