#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <system_error>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/FileDescriptor.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFileMode = 0600;

struct Settings {
    bool sync = true;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& file) {
    const int error = errno;
    throw FileError(Format("Cannot {0} {1}: {2}", action, file.string(), std::generic_category().message(error)));
}

bool WriteAll(const FileDescriptor& out, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(out.Get(), content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

}  // namespace

fs::path InDataFolder(std::string_view name) {
    return Application::DataFolder() / fs::path(name).relative_path();
}

bool Exists(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Read(const fs::path& file, std::size_t sizeCap) {
    // Without O_NONBLOCK, opening a named pipe would hang the game.
    const FileDescriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!in && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!in || fstat(in.Get(), &status) != 0) Fail("read", file);
    if (!S_ISREG(status.st_mode)) throw FileError(Format("Cannot read {0}: not a file", file.string()));
    if (static_cast<std::size_t>(status.st_size) > sizeCap) {
        throw FileError(Format("Cannot read {0}: larger than {1} bytes", file.string(), sizeCap));
    }

    std::string content(status.st_size, '\0');
    std::size_t filled = 0;
    while (filled < content.size()) {
        const ssize_t count = read(in.Get(), content.data() + filled, content.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", file);
        if (count > 0) filled += count;
    }
    content.resize(filled);
    return content;
}

bool Replace(const fs::path& file, std::string_view content) {
    const fs::path temporary = WithSuffix(file, ".tmp");
    try {
        const FileDescriptor out(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFileMode));
        if (!out || !WriteAll(out, content)) Fail("write", file);
        if (PerRun<Settings>().sync && fsync(out.Get()) != 0) Fail("write", file);
        if (rename(temporary.c_str(), file.c_str()) != 0) Fail("write", file);
        return true;
    } catch (const FileError& error) {
        unlink(temporary.c_str());
        LogError(error.what());
        return false;
    }
}

void Append(const fs::path& file, std::string_view content) {
    const FileDescriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kPrivateFileMode));
    if (!out || !WriteAll(out, content)) Fail("write", file);
}

void Remove(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (error) LogError("Cannot delete {0}: {1}", file.string(), error.message());
}

void SetAside(const fs::path& file) {
    if (!Exists(file)) return;
    std::error_code error;
    fs::rename(file, WithSuffix(file, ".bad"), error);
    if (error) LogError("Cannot set {0} aside: {1}", file.string(), error.message());
}

void SetSyncEnabled(bool enabled) {
    PerRun<Settings>().sync = enabled;
}

}  // namespace engine::files
