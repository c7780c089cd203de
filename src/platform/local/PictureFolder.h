#pragma once

#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/render/Picture.h"
#include "platform/local/WorkerThread.h"

namespace platform {

// Throws engine::FileError when the file is missing, too large or no picture. What is transparent turns white.
engine::Picture ReadPicture(const std::filesystem::path& file);

// Makes thumbnails of the newest pictures in and below a folder, on a thread of its own.
class PictureFolder {
public:
    struct Thumbnail {
        std::filesystem::path file;
        engine::Picture picture;
    };
    struct Progress {
        std::vector<Thumbnail> thumbnails;
        bool finished = false;
    };

    explicit PictureFolder(std::filesystem::path folder);

    // The thumbnails made since the last call, newest first.
    Progress Take();
    void WaitUntilFinished() { worker_.WaitUntilIdle(); }

private:
    void Scan(const std::filesystem::path& folder);
    void AddThumbnail(const std::filesystem::path& file);

    std::mutex mutex_;
    Progress progress_;
    // Last, so that it ends before the rest goes.
    WorkerThread worker_;
};

}  // namespace platform
