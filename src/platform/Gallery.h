#pragma once

#include <filesystem>
#include <functional>

namespace platform {

struct CropRequest {
    // Of the saved picture, in pixels.
    int width = 0;
    int height = 0;
    std::filesystem::path file;
    // Called from any thread once the file is written, and never if the user cancels.
    std::function<void()> onImageSaved;
};

// The user's own pictures.
class Gallery {
public:
    virtual ~Gallery() = default;

    // Lets the user pick a picture and the part of it to keep.
    virtual void SelectImage(CropRequest request) = 0;
};

}  // namespace platform
