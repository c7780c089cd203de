#include "platform/desktop/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string Reason(int error) {
    return std::generic_category().message(error);
}

std::runtime_error CannotWrite(const fs::path& folder, int error) {
    return std::runtime_error("cannot write to the data folder " + folder.string() + ": " + Reason(error));
}

// A lock left by a run as another user, root for one, is the usual cause, and the owner tells the player whom to ask.
std::runtime_error CannotOpenLock(const fs::path& lock, int error, uid_t owner) {
    std::string message = "cannot open the data folder's lock file " + lock.string() + ": " + Reason(error);
    if (owner != geteuid()) {
        const passwd* account = getpwuid(owner);
        message +=
            " (it belongs to " + (account ? std::string(account->pw_name) : "user " + std::to_string(owner)) + ")";
    }
    return std::runtime_error(message);
}

}  // namespace

DataFolder::DataFolder(const fs::path& path) : path_(fs::absolute(path.empty() ? UsersFolder() : path)) {
    std::error_code error;
    if (fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
    if (error) throw CannotWrite(path_, error.value());
    if (access(path_.c_str(), W_OK) != 0) throw CannotWrite(path_, errno);

    const fs::path lock = path_ / ".lock";
    lock_ = engine::files::OpenRegular(lock, O_RDWR | O_CREAT);
    if (!lock_) {
        const int reason = errno;
        // Where there is no lock yet, it was making one that failed, and that is the folder's fault.
        struct stat status {};
        if (lstat(lock.c_str(), &status) != 0) throw CannotWrite(path_, reason);
        throw CannotOpenLock(lock, reason, status.st_uid);
    }

    // A file system without locks is no reason not to play.
    if (flock(lock_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("the data folder " + path_.string() + " is in use by another instance");
    }
}

}  // namespace platform
