#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace spades {

struct LoadImageToolkit {
    // The middle of a picture file, cut to the targets' aspect (whole unless both are positive). Empty when the file
    // does not exist; throws when it cannot be decoded.
    static Sprite LoadSprite(const std::filesystem::path& path, float targetWidth, float targetHeight);
    // The whole picture; empty on any failure.
    static Sprite GetNativeFile(const std::filesystem::path& path);
    static std::string ReadFile(const std::filesystem::path& filePath);

    static Rect CentreCrop(Vec2 pictureSize, Vec2 target);
};

}  // namespace spades
