/*
 * Opens the gallery page from its prefab and hands it the folder to show together with the
 * caller's request.
 */
#include "platform/local/LocalGallery.h"

#include <glib.h>

#include "engine/scene/Scene.h"
#include "platform/local/GalleryPage.h"

namespace platform {
namespace {

std::filesystem::path PicturesFolder() {
    if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES)) return folder;
    return std::filesystem::path(g_get_home_dir()) / "Pictures";
}

}  // namespace

void LocalGallery::SelectImage(CropRequest request) {
    // While one page is open a further request is dropped: it is neither queued nor answered here.
    if (!engine::scene::FindAll<GalleryPage>().empty()) return;
    const auto page = engine::Instantiate("Prefabs/Platform/GalleryPage")->Get<GalleryPage>();
    page->Open(folder_.empty() ? PicturesFolder() : folder_, std::move(request));
}

}  // namespace platform
