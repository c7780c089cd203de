/*
 * Turns a resource path with optional parameters into a Sprite, a light handle on a shared
 * SpriteSource. Load splits the path at '?', joins both sets of parameters and looks the result up
 * in a table kept for the run; ReadSource goes to the resources only when that slot is empty.
 * Sprites loaded under the same key therefore share one source, compare equal and share its
 * rasters. FromPicture goes round the table and makes a new source at each call.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteSource.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextLanguage.h"

namespace engine {

namespace {

struct LoadedSprites {
    // By path, parameters and language.
    std::map<std::tuple<std::string, MarkupParameters, std::string>, std::shared_ptr<SpriteSource>> sources;
    // One file often serves a whole deck.
    std::map<std::string, std::string> svgTexts;
};

// Splits at the first '=' only, so a value may hold further ones, and keeps the spaces of the
// value while trimming the name. Blank pieces, as after a closing ';', are skipped, and a repeated
// name takes its last value.
MarkupParameters ParseQuery(std::string_view query) {
    MarkupParameters parameters;
    for (const std::string& pair : Split(query, ";")) {
        if (Trim(pair).empty()) continue;
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) throw AssetError(Format("'{0}' is not of the form name=value", pair));
        parameters[std::string(Trim(pair.substr(0, equals)))] = pair.substr(equals + 1);
    }
    return parameters;
}

// An SVG file wins over a bitmap of the same name, and the parameters have an effect on SVG files
// alone.
std::shared_ptr<SpriteSource> ReadSource(const std::string& resource, const MarkupParameters& parameters) {
    if (const auto file = resources::Find(resource, ".svg")) {
        std::string& text = PerRun<LoadedSprites>().svgTexts[resource];
        if (text.empty()) text = resources::Load(resource, ".svg").value_or("");
        return MakeSvgSource(*file, text, parameters);
    }
    for (const std::string_view extension : {".png", ".jpg", ".jpeg"}) {
        const std::optional<std::string> bytes = resources::Load(resource, extension);
        if (!bytes) continue;
        if (const std::optional<Picture> picture = Picture::Decode(*bytes)) return MakePictureSource(*picture);
        throw AssetError(Format("{0}{1}: not a readable picture", resource, extension));
    }
    throw AssetError(Format("no picture '{0}'", resource));
}

}  // namespace

Sprite Sprite::Load(std::string_view path, const MarkupParameters& parameters) {
    const std::size_t mark = path.find('?');
    const std::string resource(path.substr(0, mark));
    MarkupParameters all = parameters;
    // merge leaves names that are already there, so the caller's parameters win over the path's:
    // with "?top=#6c6" in the path and top=#393 passed in, top is #393.
    if (mark != std::string_view::npos) all.merge(ParseQuery(path.substr(mark + 1)));

    // Words arrive as parameters, and how they are drawn depends on the language.
    auto& source = PerRun<LoadedSprites>().sources[{resource, all, parameters.empty() ? "" : TextLanguage()}];
    // The lookup has already made the slot. If ReadSource throws, it stays null and the next Load
    // of the same key tries again.
    if (!source) source = ReadSource(resource, all);

    Sprite sprite;
    sprite.source_ = source;
    sprite.name_ = path;
    return sprite;
}

// The area counts from the bottom but the crop from the top: in a picture 100 high, an area 30
// high at y = 10 is cropped from row 60. A crop that comes out empty gives an empty sprite.
Sprite Sprite::FromPicture(Picture picture, Rect area) {
    const PixelSize size = glm::round(area.Size());
    const PixelSize corner = glm::round(area.Min());
    picture = picture.Cropped(corner.x, picture.Height() - corner.y - size.y, size.x, size.y);
    Sprite sprite;
    if (!picture.IsEmpty()) sprite.source_ = MakePictureSource(picture);
    return sprite;
}

const std::string& Sprite::Name() const {
    return name_;
}

// The copy shares the source, so it still compares equal to the original.
Sprite Sprite::Named(std::string name) const {
    Sprite renamed = *this;
    renamed.name_ = std::move(name);
    return renamed;
}

Vec2 Sprite::Size() const {
    return source_ ? source_->Size() : Vec2(0);
}

Vec4 Sprite::Border() const {
    return source_ ? source_->Border() : Vec4(0);
}

Picture Sprite::ToPicture() const {
    return source_ ? source_->Rasterise(PixelSize(Size())).ToPicture() : Picture();
}

// An empty text clears the value; when loading fails, the value keeps what it had.
void FromField(const Fields& fields, std::string_view text, Sprite& value) {
    try {
        value = text.empty() ? Sprite() : Sprite::Load(text);
    } catch (const AssetError& error) {
        fields.Fail(error.what());
    }
}

}  // namespace engine
