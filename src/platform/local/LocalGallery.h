#pragma once

#include "platform/Gallery.h"

namespace platform {

// A page in the window, which offers the pictures of one folder and takes a dropped file.
class LocalGallery final : public Gallery {
public:
    // Without a folder it is the user's pictures folder.
    explicit LocalGallery(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

    void SelectImage(CropRequest request) override;

private:
    std::filesystem::path folder_;
};

}  // namespace platform
