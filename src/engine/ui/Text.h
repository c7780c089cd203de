#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// Shaped text in any script. Its mesh is one quad per glyph: top left, top right, bottom right, bottom left.
// Fields: those of Graphic; text ("\n" breaks the line); size; minSize (shrinks down to this to fit the rectangle);
// font (a family); weight ("regular", "bold" or "black"); italic; align ("center", "left", "right", or "start" for the
// side the text's script starts on); valign ("middle", "top" or "bottom"); wrap (false unless set); lineSpacing (a
// factor); markup (<color=#rrggbb>, <b> and <size=n>; true unless set); outline and outlineColor; shadow (an offset)
// and shadowColor.
class Text : public Graphic {
public:
    const std::string& Get() const { return text_; }
    void Set(std::string text);
    void Set(int number) { Set(std::to_string(number)); }

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    void SetMarkup(bool markup);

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

private:
    std::string text_;
    float fontSize_ = 40;
};

}  // namespace engine
