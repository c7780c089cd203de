#pragma once

#include <filesystem>

#include "engine/storage/FileDescriptor.h"

namespace platform {

// The private data folder, made if need be and locked against a second instance for as long as this lives.
class DataFolder {
public:
    // An empty path means the user's own. Throws std::runtime_error with a line for the user.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    engine::FileDescriptor lock_;
};

}  // namespace platform
