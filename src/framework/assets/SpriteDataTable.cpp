/*
 * Keeps sprites by name and loads each one when Get first needs it. The names come from a markup
 * table, read by the constructor, or from a folder listing, with which ReadData replaces them.
 * Entries with words also remember the text they were drawn with, so Get draws them again once the
 * translation differs.
 */
#include "framework/assets/SpriteDataTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Resources.h"
#include "engine/text/TextLanguage.h"
#include "framework/l10n/LanguageService.h"

namespace spades {
namespace {

constexpr float kSmallestFontSize = 12;

float Number(const MarkupElement& element, std::string_view attribute) {
    const std::optional<float> number = ParseFloat(element.Require(attribute));
    if (!number) element.Fail(Format("'{0}' is not a number", attribute));
    return *number;
}

// Shrinks the font until the words fit. At size 40 a sprite 400 wide with a maxWidth of 300 is
// tried next at floor(40 * 300 / 400) = 30. Rounding down makes each try smaller than the last, so
// the loop ends, at the latest at the smallest size, where words that are still too wide are
// accepted.
Sprite LoadWords(const MarkupElement& entry, const std::string& words) {
    const float maxWidth = Number(entry, "maxWidth");
    // SVG text runs from left to right, which would put the "!" of Arabic words at the wrong end. Between these marks
    // the words set their own direction.
    const std::string isolated = "\u2068" + words + "\u2069";
    // The outline does not shrink with the letters, so one step may not be enough.
    for (float size = Number(entry, "size");;) {
        const Sprite sprite = Sprite::Load(
            entry.Require("src"), {{"text", isolated}, {"size", Format("{0}", size)}, {"language", TextLanguage()}});
        if (sprite.Size().x <= maxWidth || size <= kSmallestFontSize) return sprite;
        size = std::max(std::floor(size * maxWidth / sprite.Size().x), kSmallestFontSize);
    }
}

}  // namespace

SpriteDataTable::SpriteDataTable(std::string path) : path_(std::move(path)) {
    Init();
}

void SpriteDataTable::Init() {
    for (const MarkupElement& element : LoadMarkup(path_).children) {
        const std::string& name = element.Require("name");
        // Entries with words point at their markup element, which Get reads again on each redraw,
        // so the element must outlive the entry.
        const Entry entry{element.Require("src"), element.Find("key") ? &element : nullptr};
        if (!nameSpriteDir_.emplace(name, entry).second) element.Fail(Format("'{0}' is listed twice", name));
    }
}

Sprite SpriteDataTable::Get(std::string_view name) {
    const auto found = nameSpriteDir_.find(name);
    if (found == nameSpriteDir_.end()) throw std::out_of_range(Format("{0} has no sprite '{1}'", path_, name));

    Entry& entry = found->second;
    const std::string words = entry.words ? Tr(entry.words->Require("key")) : "";
    // A plain picture has the same words value every time, so it is loaded only while its sprite
    // is empty.
    if (!entry.sprite || entry.shownWords != words) {
        const Sprite sprite = entry.words ? LoadWords(*entry.words, words) : Sprite::Load(entry.src);
        entry.sprite = sprite.Named(found->first);
        entry.shownWords = words;
    }
    return entry.sprite;
}

void SpriteDataTable::ReadData(const std::string& dataDir) {
    path_ = dataDir;
    nameSpriteDir_.clear();
    for (const char* extension : {".svg", ".png", ".jpg", ".jpeg"}) {
        // A name that a later extension repeats is skipped. Its entry would be the same, as the
        // source is made from the folder and the name alone.
        for (const std::string& name : resources::List(dataDir, extension))
            nameSpriteDir_.try_emplace(name, Entry{Format("{0}/{1}", dataDir, name)});
    }
}

std::vector<std::string> SpriteDataTable::Names() const {
    std::vector<std::string> names;
    names.reserve(nameSpriteDir_.size());
    for (const auto& [name, entry] : nameSpriteDir_) names.push_back(name);
    return names;
}

}  // namespace spades
