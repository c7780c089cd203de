/*
 * Finds the newest pictures below a folder and makes square thumbnails of them on a worker thread,
 * while the owner collects them with Take. Scan runs as the first task, posts one task for each
 * file and then one that sets finished. The two threads meet in progress_, which is touched only
 * under mutex_.
 */
#include "platform/local/PictureFolder.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace platform {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
constexpr int kThumbnailSide = 256;
// A pictures folder may be a whole archive. What lies beyond these limits can still be dropped on the window.
constexpr std::size_t kMaxThumbnails = 240;
constexpr int kMaxEntries = 20'000;
constexpr int kMaxDepth = 3;

bool HasPictureExtension(const fs::path& file) {
    std::string extension = file.extension().string();
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::vector<fs::path> NewestPictures(const fs::path& folder) {
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    // With error codes in place of exceptions, a folder that cannot be opened gives an empty list,
    // and an error on the way ends the walk but keeps what was found.
    std::error_code failure, ignored;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, failure);
    for (int seen = 0; !failure && entry != fs::end(entry) && seen < kMaxEntries; entry.increment(failure), ++seen) {
        const bool hidden = entry->path().filename().string().starts_with('.');
        // Entries of the folder itself have depth 0, so a/b/c/x.png has depth 3 and is still
        // found, but a folder next to it is not entered.
        if (hidden || entry.depth() == kMaxDepth) entry.disable_recursion_pending();
        if (!hidden && HasPictureExtension(entry->path()) && entry->is_regular_file(ignored)) {
            found.emplace_back(entry->last_write_time(ignored), entry->path());
        }
    }
    // Pairs compare by time and then by path, so the newest come first; a file whose time cannot
    // be read gets the earliest time and goes last.
    std::ranges::sort(found, std::greater());
    found.resize(std::min(found.size(), kMaxThumbnails));
    std::vector<fs::path> newest;
    newest.reserve(found.size());
    for (auto& [time, file] : found) newest.push_back(std::move(file));
    return newest;
}

void LayOnWhite(Picture& picture) {
    for (Color32& pixel : picture.Pixels()) {
        if (pixel.a == 255) continue;
        // Scales the distance from white: a channel of 100 at alpha 51 becomes 255 - 155 * 51 /
        // 255 = 224, and at alpha 0 it becomes 255.
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(255 - (255 - *channel) * pixel.a / 255);
        }
        pixel.a = 255;
    }
}

}  // namespace

Picture ReadPicture(const fs::path& file) {
    // Reading a dropped pipe or device would never end.
    std::error_code ignored;
    const auto bytes = fs::is_regular_file(file, ignored) ? files::Read(file, kMaxFileBytes) : std::nullopt;
    if (!bytes) throw FileError(Format("{0} is not a file", file.string()));
    std::optional<Picture> picture = Picture::Decode(*bytes);
    if (!picture) throw FileError(Format("{0} is not a picture, or is too large", file.string()));
    LayOnWhite(*picture);
    return std::move(*picture);
}

PictureFolder::PictureFolder(fs::path folder) {
    worker_.Post([this, folder = std::move(folder)] { Scan(folder); });
}

PictureFolder::Progress PictureFolder::Take() {
    const std::scoped_lock lock(mutex_);
    // exchange leaves an empty list behind, so each thumbnail is handed out once, while finished
    // stays set.
    return {std::exchange(progress_.thumbnails, {}), progress_.finished};
}

// One task for each file, so that closing the page waits for one picture at most.
void PictureFolder::Scan(const fs::path& folder) {
    for (const fs::path& file : NewestPictures(folder)) worker_.Post([this, file] { AddThumbnail(file); });
    worker_.Post([this] {
        const std::scoped_lock lock(mutex_);
        progress_.finished = true;
    });
}

void PictureFolder::AddThumbnail(const fs::path& file) {
    Picture picture;
    try {
        picture = ReadPicture(file);
    } catch (const FileError&) {
        return;  // What cannot be used is not offered.
    }
    // Takes the middle square: 400 by 300 gives a side of 300 from x = 50, y = 0.
    const int side = std::min(picture.Width(), picture.Height());
    picture = picture.Cropped((picture.Width() - side) / 2, (picture.Height() - side) / 2, side, side)
                  .Scaled(kThumbnailSide, kThumbnailSide);
    // Locked only now, so that Take need not wait while a file is read and scaled.
    const std::scoped_lock lock(mutex_);
    progress_.thumbnails.push_back({file, std::move(picture)});
}

}  // namespace platform
