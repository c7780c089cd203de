/*
 * Answers one request for a picture: the user picks a file, crops it, and the result is written as
 * a JPEG to the file that the request names. Open has to come first, as it stores the request and
 * creates the folder whose thumbnails OnUpdate turns into tiles. A tile or a dropped file leads to
 * Pick, which shows the crop step, and Confirm saves and closes. A failure to read or write goes
 * back to the grid with a notice. Only a successful Confirm calls onImageSaved; closing the page
 * any other way leaves the requester without a call.
 */
#include "platform/local/GalleryPage.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "platform/local/BackKey.h"
#include "platform/local/CropView.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(GalleryPage);

void GalleryPage::Load(const Fields& fields) {
    fields.Require("safeArea", safeArea_);
    fields.Require("picking", picking_);
    fields.Require("cropping", cropping_);
    fields.Require("grid", grid_);
    fields.Require("crop", crop_);
    fields.Require("empty", empty_);
    fields.Require("unreadable", unreadable_);
    Expose("Back", &GalleryPage::Back);
    Expose("Confirm", &GalleryPage::Confirm);
    Expose("Close", &GalleryPage::Close);
}

void GalleryPage::Open(std::filesystem::path folder, CropRequest request) {
    request_ = std::move(request);
    folder_.emplace(std::move(folder));
    // When the platform is to come to rest, the folder's work has to be finished first.
    Platform::Get().comeToRest.Subscribe(this, [this] { folder_->WaitUntilFinished(); });
    Input::FileDropped().Subscribe(this, [this](const std::filesystem::path& file) { Pick(file); });
    KeepToSafeArea();
    Application::SetCovered(true);
    CatchBackKey(this, [this] { Back(); });
}

void GalleryPage::KeepToSafeArea() {
    const Rect area = Platform::Get().device->SafeArea();
    const Vec2 screen(Screen::Width(), Screen::Height());
    // Anchors are fractions of the screen: on one 2000 high, an area that starts at 100 gets a
    // lower anchor of 0.05.
    safeArea_->SetAnchors(area.Min() / screen, area.Max() / screen);
}

void GalleryPage::OnUpdate() {
    // Nothing to show until Open has created the folder.
    if (!folder_) return;
    PictureFolder::Progress progress = folder_->Take();
    for (PictureFolder::Thumbnail& thumbnail : progress.thumbnails) AddTile(std::move(thumbnail));
    // An empty grid means no pictures only once the folder is finished; before that they may still
    // be on their way.
    empty_->SetActive(progress.finished && grid_->ChildCount() == 0);
}

void GalleryPage::AddTile(PictureFolder::Thumbnail thumbnail) {
    const Handle<Node> tile = Instantiate("Prefabs/Platform/GalleryTile", grid_);
    tile->SetName(thumbnail.file.filename().string());
    // Measured before the picture is moved into the sprite.
    const Rect whole = Rect::FromCorners(Vec2(0), Vec2(thumbnail.picture.Width(), thumbnail.picture.Height()));
    tile->GetInChildren<Image>()->SetSprite(Sprite::FromPicture(std::move(thumbnail.picture), whole));
    tile->Get<Button>()->onClick.Subscribe(this, [this, file = thumbnail.file] { Pick(file); });
}

void GalleryPage::Pick(const std::filesystem::path& file) {
    try {
        crop_->Show(ReadPicture(file), Vec2(request_.width, request_.height));
        // Reached only if the file could be read. A file dropped during the crop step replaces the
        // picture there.
        ShowStep(true);
    } catch (const FileError& error) {
        LogWarning(error.what());
        ShowStep(false, true);
    }
}

// The failure notice goes away at the next change of step, since failed is false unless asked for.
void GalleryPage::ShowStep(bool cropping, bool failed) {
    picking_->SetActive(!cropping);
    cropping_->SetActive(cropping);
    unreadable_->SetActive(failed);
}

void GalleryPage::Back() {
    cropping_->IsActive() ? ShowStep(false) : Close();
}

void GalleryPage::Confirm() {
    constexpr int kQuality = 92;
    const Picture picture = crop_->Framed().Scaled(request_.width, request_.height);
    // If the file can't be written, the page stays open so that the user can try again, and the
    // requester isn't called.
    if (!files::ReplaceAlone(request_.file, picture.EncodeJpeg(kQuality))) return ShowStep(false, true);
    // The page gives back the keys and the cover before the requester's code runs.
    Close();
    request_.onImageSaved();
}

void GalleryPage::Close() {
    Input::ReleaseTextFocus(*this);
    GetNode().SetActive(false);
    GetNode().Destroy();
    Application::SetCovered(false);
}

}  // namespace platform
