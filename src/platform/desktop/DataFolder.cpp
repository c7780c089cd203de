#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/storage/Storing.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path UsersFolder() {
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base == '/') return fs::path(base) / "spades";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/spades";
    throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path.empty() ? UsersFolder() : path)) {
    std::error_code error;
    if (fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
    if (!error) {
        lock_ = engine::files::OpenRegular(path_ / ".lock", O_RDWR | O_CREAT);
        if (!lock_ || access(path_.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    }
    if (error) throw std::runtime_error("cannot write to the data folder " + path_.string() + ": " + error.message());

    // A file system without locks is no reason not to play.
    if (flock(lock_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("the data folder " + path_.string() + " is in use by another instance");
    }
}

}  // namespace platform
