/*
 * Turns picture files on disk into sprites: the bytes are read up to a limit, decoded, then cut to
 * a centred area. LoadSprite and GetNativeFile share these steps but treat failure differently,
 * the first letting a FileError through and the second giving an empty sprite.
 */
#include "framework/assets/LoadImageToolkit.h"

#include "engine/render/Picture.h"
#include "engine/storage/Files.h"

namespace spades {
namespace {

// 64 MiB, counted on the file as stored, not on the decoded pixels.
constexpr std::size_t kMaxPictureBytes = std::size_t{64} << 20;

Picture Decode(const std::filesystem::path& path) {
    std::optional<Picture> picture = Picture::Decode(LoadImageToolkit::ReadFile(path));
    if (!picture) throw FileError(Format("{0} is not a picture, or is too large", path.string()));
    return std::move(*picture);
}

Sprite Cut(Picture picture, Vec2 target) {
    const Rect area = LoadImageToolkit::CentreCrop(Vec2(picture.Width(), picture.Height()), target);
    return Sprite::FromPicture(std::move(picture), area);
}

}  // namespace

Sprite LoadImageToolkit::LoadSprite(const std::filesystem::path& path, float targetWidth, float targetHeight) {
    const bool exists = files::Exists(path);
    Log("url:file://{0}", path.string());
    Log("Exists:{0}", exists ? "True" : "False");
    if (!exists) return {};

    Picture picture = Decode(path);
    Log("LoadSprite texture:{0}x{1}", picture.Width(), picture.Height());
    return Cut(std::move(picture), {targetWidth, targetHeight}).Named(path.filename().string());
}

Sprite LoadImageToolkit::GetNativeFile(const std::filesystem::path& path) {
    try {
        // A zero target makes CentreCrop keep the whole picture.
        return Cut(Decode(path), Vec2(0));
    } catch (const FileError&) {
        return {};
    }
}

std::string LoadImageToolkit::ReadFile(const std::filesystem::path& filePath) {
    std::optional<std::string> bytes = files::Read(filePath, kMaxPictureBytes);
    if (!bytes) throw FileError(Format("{0} does not exist", filePath.string()));
    return std::move(*bytes);
}

Rect LoadImageToolkit::CentreCrop(Vec2 pictureSize, Vec2 target) {
    Vec2 size = pictureSize;
    if (target.x > 0 && target.y > 0) {
        // Each candidate keeps one side and derives the other from the target's aspect; the
        // minimum is what fits inside the picture. For 1000 x 1000 and a target of 1080 x 1920
        // that is 562.5 x 1000, so only the sides are cut. Nothing is scaled.
        size = glm::min(size, Vec2(size.y * target.x / target.y, size.x * target.y / target.x));
    }
    return Rect::FromCorners((pictureSize - size) / 2.f, (pictureSize + size) / 2.f);
}

}  // namespace spades
