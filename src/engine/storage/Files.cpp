#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/storage/DiskWriter.h"
#include "engine/storage/FileDescriptor.h"
#include "engine/storage/Storing.h"

namespace engine::files {

namespace fs = std::filesystem;

namespace {

// Lists the changes of a commit while it is under way: "+name" takes its temporary file's place, "-name" goes.
constexpr std::string_view kCommitList = "commit.list";

struct Settings {
    bool sync = true;
    int transactions = 0;
    Changes pending;
    bool changedSinceLastTry = false;
    // Made when first needed, so that a run which stores nothing has no thread for it.
    std::unique_ptr<DiskWriter> writer;
};

[[noreturn]] void Fail(std::string_view action, const fs::path& file) {
    const int error = errno;
    throw FileError(Format("Cannot {0} {1}: {2}", action, file.string(), std::generic_category().message(error)));
}

DiskWriter& Writer() {
    std::unique_ptr<DiskWriter>& writer = PerRun<Settings>().writer;
    if (!writer) writer = std::make_unique<DiskWriter>();
    return *writer;
}

bool WriterIdle() {
    const std::unique_ptr<DiskWriter>& writer = PerRun<Settings>().writer;
    return !writer || writer->Idle();
}

// What this run has changed and the disk does not hold yet.
std::optional<Content> Unstored(const fs::path& file) {
    const Settings& settings = PerRun<Settings>();
    if (const auto found = settings.pending.find(file); found != settings.pending.end()) return found->second;
    return settings.writer ? settings.writer->Find(file) : std::nullopt;
}

bool InTheFolder(const fs::path& file) {
    return file == InDataFolder(file.filename().native());
}

// Changes that are not stored yet hold back the later ones, which build on them.
bool MustWait(const fs::path& file) {
    const Settings& settings = PerRun<Settings>();
    return (settings.transactions > 0 || !settings.pending.empty() || !WriterIdle()) && InTheFolder(file);
}

void Defer(const fs::path& file, Content content) {
    const Transaction atLeastThisOne;
    PerRun<Settings>().pending[file] = std::move(content);
    PerRun<Settings>().changedSinceLastTry = true;
}

// What a write cut short has left, once the recovery has taken what it needs.
// A listing that fails part way leaves the rest for the next start, rather than stopping this one.
void RemoveTemporaries() {
    std::error_code error;
    for (fs::directory_iterator entry(Application::DataFolder(), error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (entry->path().extension() != kTemporaryExtension) continue;
        // Not one of ours, and it may hold something of the user's.
        std::error_code unknown;
        if (entry->symlink_status(unknown).type() == fs::file_type::directory) {
            RenameAside(entry->path());
        } else {
            unlink(entry->path().c_str());
        }
    }
}

}  // namespace

fs::path InDataFolder(std::string_view name) {
    return Application::DataFolder() / fs::path(name).relative_path();
}

bool Exists(const fs::path& file) {
    if (const std::optional<Content> content = Unstored(file)) return content->has_value();
    // A link counts, even one that leads nowhere: it is in the file's place.
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

std::optional<std::string> Read(const fs::path& file, std::size_t sizeCap) {
    if (std::optional<Content> content = Unstored(file)) return std::move(*content);
    // Without O_NONBLOCK, opening a named pipe would hang the game. The game's own files are never read through a link;
    // other pictures, such as the user's, may well be one.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (InTheFolder(file) ? O_NOFOLLOW : 0);
    const FileDescriptor in(open(file.c_str(), flags));
    if (!in && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!in || fstat(in.Get(), &status) != 0) Fail("read", file);
    if (!S_ISREG(status.st_mode)) throw FileError(Format("Cannot read {0}: not a file", file.string()));
    if (static_cast<std::size_t>(status.st_size) > sizeCap) {
        throw FileError(Format("Cannot read {0}: larger than {1} bytes", file.string(), sizeCap));
    }

    std::string content(status.st_size, '\0');
    if (!ReadAll(in, content, 0)) Fail("read", file);
    return content;
}

bool Replace(const fs::path& file, std::string_view content) {
    if (!MustWait(file)) return ReplaceAlone(file, content);
    Defer(file, std::string(content));
    return true;
}

bool ReplaceAlone(const fs::path& file, std::string_view content) {
    // The writer's temporary file of the same name must not be in the way.
    if (InTheFolder(file) && !WriterIdle()) Flush();
    if (!StoreAlone(file, content, PerRun<Settings>().sync)) return false;
    PerRun<Settings>().pending.erase(file);
    if (PerRun<Settings>().writer) PerRun<Settings>().writer->Drop(file);
    return true;
}

void Append(const fs::path& file, std::string_view content) {
    const FileDescriptor out = OpenRegular(file, O_WRONLY | O_CREAT | O_APPEND);
    if (!out || !WriteAll(out, content)) Fail("write", file);
}

void Remove(const fs::path& file) {
    if (!Exists(file)) return;
    if (MustWait(file)) return Defer(file, std::nullopt);
    Apply(file, Change::Remove);
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::exists(status) && !fs::is_directory(status)) RenameAside(folder);
    fs::create_directory(folder, error);
}

void SetAside(const fs::path& file) {
    // What was read is not on the disk yet, so there is nothing to keep.
    if (Unstored(file)) return Remove(file);
    if (Exists(file)) RenameAside(file);
}

void SetAside(const fs::path& file, std::string_view why) {
    LogWarning("{0} cannot be read: {1}", file.filename().string(), why);
    SetAside(file);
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
    if (settings.pending.empty() && WriterIdle()) return;
    Writer().Queue(std::exchange(settings.pending, {}), InDataFolder(kCommitList), settings.sync);
}

void Flush() {
    if (const std::unique_ptr<DiskWriter>& writer = PerRun<Settings>().writer) writer->Flush();
}

void Recover() {
    const fs::path list = InDataFolder(kCommitList);
    try {
        for (const std::string& line : Split(Read(list).value_or(""), "\n")) {
            if (line.size() < 2 || line.find('/') != std::string::npos) continue;
            const fs::path file = InDataFolder(line.substr(1));
            const auto change = static_cast<Change>(line.front());
            const bool stillToReplace = change == Change::Replace && Exists(TemporaryOf(file));
            if (stillToReplace || change == Change::Remove) Apply(file, change);
        }
        Remove(list);
    } catch (const FileError& error) {
        LogError(error.what());
        SetAside(list);
    }
    RemoveTemporaries();
}

void SetSyncEnabled(bool enabled) {
    PerRun<Settings>().sync = enabled;
}

}  // namespace engine::files
