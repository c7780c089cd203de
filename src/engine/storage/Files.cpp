#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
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

// A file's new content, or nothing when it is to go.
using Content = std::optional<std::string>;
using Changes = std::map<fs::path, Content>;

struct Settings {
    bool sync = true;
    int transactions = 0;
    Changes pending;
    bool changedSinceLastTry = false;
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

Change ChangeTo(const Content& content) {
    return content ? Change::Replace : Change::Remove;
}

const Content* Pending(const fs::path& file) {
    const Changes& pending = PerRun<Settings>().pending;
    const auto found = pending.find(file);
    return found == pending.end() ? nullptr : &found->second;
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

// Changes that could not be written yet hold back the later ones, which build on them.
bool MustWait(const fs::path& file) {
    const Settings& settings = PerRun<Settings>();
    return (settings.transactions > 0 || !settings.pending.empty()) && file == InDataFolder(file.filename().native());
}

void Defer(const fs::path& file, Content content) {
    const Transaction atLeastThisOne;
    PerRun<Settings>().pending[file] = std::move(content);
    PerRun<Settings>().changedSinceLastTry = true;
}

bool WriteTemporaries(const Changes& changes) {
    const auto write = [](const auto& change) {
        return !change.second || WriteTemporary(change.first, *change.second);
    };
    return std::ranges::all_of(changes, write);
}

bool WriteCommitList(const Changes& changes) {
    std::string lines;
    for (const auto& [file, content] : changes)
        lines += static_cast<char>(ChangeTo(content)) + file.filename().native() + '\n';
    return ReplaceAlone(InDataFolder(kCommitList), lines);
}

}  // namespace

fs::path InDataFolder(std::string_view name) {
    return Application::DataFolder() / fs::path(name).relative_path();
}

bool Exists(const fs::path& file) {
    if (const Content* content = Pending(file)) return content->has_value();
    std::error_code ignored;
    return fs::exists(file, ignored);
}

std::optional<std::string> Read(const fs::path& file, std::size_t sizeCap) {
    if (const Content* content = Pending(file)) return *content;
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
    if (!MustWait(file)) return ReplaceAlone(file, content);
    Defer(file, std::string(content));
    return true;
}

bool ReplaceAlone(const fs::path& file, std::string_view content) {
    if (!WriteTemporary(file, content) || !Apply(file, Change::Replace)) return false;
    PerRun<Settings>().pending.erase(file);
    return true;
}

void Append(const fs::path& file, std::string_view content) {
    const FileDescriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kPrivateFileMode));
    if (!out || !WriteAll(out, content)) Fail("write", file);
}

void Remove(const fs::path& file) {
    if (!Exists(file)) return;
    if (MustWait(file)) return Defer(file, std::nullopt);
    Apply(file, Change::Remove);
}

void SetAside(const fs::path& file) {
    // What was read is not on the disk yet, so there is nothing to keep.
    if (Pending(file)) return Remove(file);
    if (!Exists(file)) return;
    std::error_code error;
    fs::rename(file, WithSuffix(file, ".bad"), error);
    if (error) LogError("Cannot set {0} aside: {1}", file.string(), error.message());
}

Transaction::Transaction() {
    ++PerRun<Settings>().transactions;
}

Transaction::~Transaction() {
    Settings& settings = PerRun<Settings>();
    if (--settings.transactions == 0 && settings.changedSinceLastTry) Commit();
}

void Commit() {
    Settings& settings = PerRun<Settings>();
    settings.changedSinceLastTry = false;
    Changes changes = std::exchange(settings.pending, {});
    const bool listed = changes.size() > 1;
    if (!WriteTemporaries(changes) || (listed && !WriteCommitList(changes))) {
        for (const auto& [file, content] : changes) unlink(WithSuffix(file, kTemporary).c_str());
        settings.pending.merge(changes);
        return;
    }
    for (const auto& [file, content] : changes) Apply(file, ChangeTo(content));
    if (listed) Apply(InDataFolder(kCommitList), Change::Remove);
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
