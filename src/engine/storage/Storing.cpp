/*
 * Stores files by writing the new content to a temporary file beside the old one and renaming it
 * into place, so that a failed write leaves the old file as it was. WriteTemporary does the first
 * step and Apply the second; StoreAlone joins them for one file. StoreTogether completes the first
 * step for all its files before it begins the second, and keeps a list on disk meanwhile. Whatever
 * blocks a path is moved away by RenameAside.
 */
#include "engine/storage/Storing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/FileDescriptor.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

Change ChangeTo(const Content& content) {
    return content ? Change::Replace : Change::Remove;
}

// One line for each file, its change followed by its name without the folder: "+a.json" is to be
// replaced, "-b.json" to be removed. The list is itself stored through a temporary file, so it
// appears under its name only when complete.
bool WriteList(const Changes& changes, const fs::path& list, bool sync) {
    std::string lines;
    for (const auto& [file, content] : changes)
        lines += static_cast<char>(ChangeTo(content)) + file.filename().native() + '\n';
    return StoreAlone(list, lines, sync);
}

}  // namespace

bool RenameAside(const fs::path& file) {
    fs::path aside = file;
    aside += ".bad";
    std::error_code error;
    fs::rename(file, aside, error);
    // Only the latest damaged copy is kept: an earlier one that the rename cannot replace, such as a folder with
    // something in it, gives way.
    const int cause = error.value();
    // Other causes, such as a missing file or a lack of rights, would not be cured by removing the
    // old copy, so it is kept.
    if (cause == ENOTEMPTY || cause == EEXIST || cause == EISDIR || cause == ENOTDIR) {
        fs::remove_all(aside, error);
        if (!error) fs::rename(file, aside, error);
    }
    if (error) LogError("Cannot set {0} aside: {1}", file.string(), error.message());
    return !error;
}

FileDescriptor OpenRegular(const fs::path& file, int flags) {
    const auto open = [&] {
        // The mode matters only when the flags include O_CREAT. O_NONBLOCK makes opening a pipe
        // for writing fail with ENXIO when it has no reader, instead of waiting for one.
        FileDescriptor opened(::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kPrivateFileMode));
        struct stat status {};
        if (opened && (fstat(opened.Get(), &status) != 0 || !S_ISREG(status.st_mode))) {
            opened = FileDescriptor();
            // Set after the descriptor is given up, since closing it may change errno. EINVAL then
            // counts as something in the way below.
            errno = EINVAL;
        }
        return opened;
    };
    FileDescriptor opened = open();
    // A link, a pipe without a reader, a folder, or anything else but a file.
    const bool inTheWay = errno == ELOOP || errno == ENXIO || errno == EISDIR || errno == EINVAL || errno == EEXIST;
    // Tried a second time only once the obstacle has been moved. With O_CREAT that creates a new
    // file; without it, the open then fails because nothing is there.
    if (!opened && inTheWay && RenameAside(file)) opened = open();
    return opened;
}

bool WriteAll(const FileDescriptor& out, std::string_view content) {
    while (!content.empty()) {
        // A write may take only part of the content, so the loop goes on with the rest. An
        // interrupted one is repeated.
        const ssize_t written = write(out.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

bool ReadAll(const FileDescriptor& in, std::string& content, std::size_t offset) {
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count =
            pread(in.Get(), content.data() + filled, content.size() - filled, static_cast<off_t>(offset + filled));
        // The file ended before the content was full: asking for 100 bytes of a file with 30 left
        // gives 30.
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) filled += count;
    }
    content.resize(filled);
    return true;
}

fs::path TemporaryOf(const fs::path& file) {
    fs::path temporary = file;
    return temporary += kTemporaryExtension;
}

bool WriteTemporary(const fs::path& file, std::string_view content, bool sync) {
    const fs::path temporary = TemporaryOf(file);
    // Whatever an earlier run left there goes, so that it is a new file of our own that is written.
    unlink(temporary.c_str());
    const FileDescriptor out = OpenRegular(temporary, O_WRONLY | O_CREAT | O_EXCL);
    // The flush has to come before the rename in Apply, or the new name could reach the disk ahead
    // of the content.
    if (out && WriteAll(out, content) && (!sync || fsync(out.Get()) == 0)) return true;
    // Kept at once, because unlink may overwrite errno.
    const int error = errno;
    unlink(temporary.c_str());
    LogError("Cannot write {0}: {1}", file.string(), std::generic_category().message(error));
    return false;
}

bool Apply(const fs::path& file, Change change) {
    const fs::path temporary = TemporaryOf(file);
    std::error_code error;
    const auto apply = [&] {
        if (change == Change::Remove) {
            // A file that is already absent is no error here, so removing it twice succeeds.
            fs::remove(file, error);
        } else {
            fs::rename(temporary, file, error);
        }
    };
    apply();
    // A folder in the file's place would keep it from being stored for good.
    const std::errc found{error.value()};
    const bool folder = found == std::errc::is_a_directory || found == std::errc::directory_not_empty ||
                        found == std::errc::file_exists;
    // For a removal, setting the folder aside already clears the path, and the second attempt
    // succeeds with nothing to do.
    if (folder && RenameAside(file)) apply();
    // After a successful rename there is no temporary file left. In the other cases one may
    // remain, and it must not be taken for new content later.
    if (change == Change::Remove || error) unlink(temporary.c_str());
    if (error)
        LogError("Cannot {0} {1}: {2}", change == Change::Remove ? "delete" : "write", file.string(), error.message());
    return !error;
}

bool StoreAlone(const fs::path& file, std::string_view content, bool sync) {
    return WriteTemporary(file, content, sync) && Apply(file, Change::Replace);
}

bool StoreTogether(const Changes& changes, const fs::path& list, bool sync) {
    const auto write = [sync](const auto& change) {
        return !change.second || WriteTemporary(change.first, *change.second, sync);
    };
    // A single file needs no list, since one rename either happens or does not.
    const bool listed = changes.size() > 1;
    // Stops at the first failure, when no file has been touched but the temporary ones. Those
    // never written are simply not there to unlink.
    if (!std::ranges::all_of(changes, write) || (listed && !WriteList(changes, list, sync))) {
        for (const auto& [file, content] : changes) unlink(TemporaryOf(file).c_str());
        return false;
    }
    for (const auto& [file, content] : changes) Apply(file, ChangeTo(content));
    // Removed last: while it stands, it tells which changes may still be unfinished.
    if (listed) Apply(list, Change::Remove);
    return true;
}

}  // namespace engine::files
