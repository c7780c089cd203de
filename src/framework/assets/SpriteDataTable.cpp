#include "framework/assets/SpriteDataTable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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
        if (!nameSpriteDir_.emplace(name, Entry{&element}).second) element.Fail(Format("'{0}' is listed twice", name));
    }
}

Sprite SpriteDataTable::Get(std::string_view name) {
    const auto found = nameSpriteDir_.find(name);
    if (found == nameSpriteDir_.end()) throw std::out_of_range(Format("{0} has no sprite '{1}'", path_, name));

    Entry& entry = found->second;
    const std::string* key = entry.source->Find("key");
    const std::string words = key ? Tr(*key) : "";
    if (!entry.sprite || entry.words != words) {
        const Sprite sprite = key ? LoadWords(*entry.source, words) : Sprite::Load(entry.source->Require("src"));
        entry.sprite = sprite.Named(found->first);
        entry.words = words;
    }
    return entry.sprite;
}

std::vector<std::string> SpriteDataTable::Names() const {
    std::vector<std::string> names;
    names.reserve(nameSpriteDir_.size());
    for (const auto& [name, entry] : nameSpriteDir_) names.push_back(name);
    return names;
}

}  // namespace spades
