#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "platform/Gallery.h"
#include "platform/local/PictureFolder.h"

namespace platform {

class CropView;

// Covers the game for one request: first a grid of pictures, then the crop frame.
// Fields: safeArea; picking and cropping (the two steps); grid; crop; empty and unreadable (notices).
// Handlers: Back, Confirm, Close.
class GalleryPage : public engine::Component {
public:
    void Open(std::filesystem::path folder, CropRequest request);

private:
    void Load(const engine::Fields& fields) override;
    void OnUpdate() override;

    void KeepToSafeArea();
    void AddTile(PictureFolder::Thumbnail thumbnail);
    void Pick(const std::filesystem::path& file);
    void ShowStep(bool cropping, bool failed = false);
    void Back();
    void Confirm();
    void Close();

    engine::Handle<engine::Node> safeArea_, picking_, cropping_, grid_, empty_, unreadable_;
    engine::Handle<CropView> crop_;
    CropRequest request_;
    std::optional<PictureFolder> folder_;
};

}  // namespace platform
