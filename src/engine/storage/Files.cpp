#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <system_error>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/FileDescriptor.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kPrivateFileMode = 0600;

// Lists the changes of a commit while it is under way: "+name" takes its temporary file's place, "-name" goes.
constexpr std::string_view kCommitList = "commit.list";
constexpr std::string_view kTemporary = ".tmp";

enum class Change : char { Replace = '+', Remove = '-' };

struct Settings {
    bool sync = true;
    int transactions = 0;
    std::map<fs::path, Change> pending;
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

std::optional<Change> PendingChange(const fs::path& file) {
    const auto& pending = PerRun<Settings>().pending;
    const auto found = pending.find(file);
    return found == pending.end() ? std::nullopt : std::optional(found->second);
}

bool WriteTemporary(const fs::path& file, std::string_view content) {
    const fs::path temporary = WithSuffix(file, kTemporary);
    try {
        const FileDescriptor out(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kPrivateFileMode));
        if (!out || !WriteAll(out, content)) Fail("write", file);
        if (PerRun<Settings>().sync && fsync(out.Get()) != 0) Fail("write", file);
        return true;
    } catch (const FileError& error) {
        unlink(temporary.c_str());
        LogError(error.what());
        return false;
    }
}

bool Apply(const fs::path& file, Change change) {
    const fs::path temporary = WithSuffix(file, kTemporary);
    std::error_code error;
    if (change == Change::Remove) {
        fs::remove(file, error);
    } else {
        fs::rename(temporary, file, error);
    }
    if (change == Change::Remove || error) unlink(temporary.c_str());
    if (error)
        LogError("Cannot {0} {1}: {2}", change == Change::Remove ? "delete" : "write", file.string(), error.message());
    return !error;
}

bool ApplyOrDefer(const fs::path& file, Change change) {
    Settings& settings = PerRun<Settings>();
    if (settings.transactions == 0 || file != InDataFolder(file.filename().native())) return Apply(file, change);
    settings.pending[file] = change;
    return true;
}

}  // namespace

fs::path InDataFolder(std::string_view name) {
    return Application::DataFolder() / fs::path(name).relative_path();
}

bool Exists(const fs::path& file) {
    if (const auto change = PendingChange(file)) return change == Change::Replace;
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Read(const fs::path& file, std::size_t sizeCap) {
    if (const auto change = PendingChange(file)) {
        return change == Change::Replace ? Read(WithSuffix(file, kTemporary), sizeCap) : std::nullopt;
    }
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
    if (WriteTemporary(file, content)) return ApplyOrDefer(file, Change::Replace);
    // An earlier replacement in this transaction has gone with the temporary file.
    if (PendingChange(file) == Change::Replace) PerRun<Settings>().pending.erase(file);
    return false;
}

void Append(const fs::path& file, std::string_view content) {
    const FileDescriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kPrivateFileMode));
    if (!out || !WriteAll(out, content)) Fail("write", file);
}

void Remove(const fs::path& file) {
    if (Exists(file)) ApplyOrDefer(file, Change::Remove);
}

void SetAside(const fs::path& file) {
    if (PendingChange(file)) Commit();
    if (!Exists(file)) return;
    std::error_code error;
    fs::rename(file, WithSuffix(file, ".bad"), error);
    if (error) LogError("Cannot set {0} aside: {1}", file.string(), error.message());
}

Transaction::Transaction() {
    ++PerRun<Settings>().transactions;
}

Transaction::~Transaction() {
    if (--PerRun<Settings>().transactions == 0) Commit();
}

void Commit() {
    const auto changes = std::exchange(PerRun<Settings>().pending, {});
    if (changes.empty()) return;
    std::string lines;
    for (const auto& [file, change] : changes) lines += static_cast<char>(change) + file.filename().native() + '\n';

    const fs::path list = InDataFolder(kCommitList);
    const bool listed = changes.size() > 1 && WriteTemporary(list, lines) && Apply(list, Change::Replace);
    for (const auto& [file, change] : changes) Apply(file, change);
    if (listed) Apply(list, Change::Remove);
}

void Recover() {
    const fs::path list = InDataFolder(kCommitList);
    try {
        for (const std::string& line : Split(Read(list).value_or(""), "\n")) {
            if (line.size() < 2 || line.find('/') != std::string::npos) continue;
            const fs::path file = InDataFolder(line.substr(1));
            const auto change = static_cast<Change>(line.front());
            const bool stillToReplace = change == Change::Replace && Exists(WithSuffix(file, kTemporary));
            if (stillToReplace || change == Change::Remove) Apply(file, change);
        }
        Remove(list);
    } catch (const FileError& error) {
        LogError(error.what());
        SetAside(list);
    }
}

void SetSyncEnabled(bool enabled) {
    PerRun<Settings>().sync = enabled;
}

}  // namespace engine::files
