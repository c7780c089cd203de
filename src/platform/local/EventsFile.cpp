#include "platform/local/EventsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Storing.h"

namespace platform {

using namespace engine;

namespace {

struct End {
    std::string text;
    // Of the file, in bytes.
    std::size_t size = 0;

    bool IsWholeFile() const { return text.size() == size; }
};

[[noreturn]] void FailToRead(const std::filesystem::path& file) {
    const int error = errno;
    throw FileError(Format("Cannot read {0}: {1}", file.string(), std::generic_category().message(error)));
}

// Its last `bytes` at most; nothing when there is no file.
std::optional<End> ReadEnd(const std::filesystem::path& file, std::size_t bytes) {
    const FileDescriptor in = files::OpenRegular(file, O_RDONLY);
    if (!in && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!in || fstat(in.Get(), &status) != 0) FailToRead(file);
    End end{.size = static_cast<std::size_t>(status.st_size)};
    end.text.resize(std::min(bytes, end.size));
    if (!files::ReadAll(in, end.text, end.size - end.text.size())) FailToRead(file);
    return end;
}

// Of a file, but not of whatever else stands in its place.
std::size_t SizeOf(const std::filesystem::path& file) {
    struct stat status {};
    return lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) : 0;
}

// Cuts off what was added to a file after it had that size.
void TakeBack(const std::filesystem::path& file, std::size_t size) {
    const FileDescriptor out = files::OpenRegular(file, O_WRONLY);
    struct stat status {};
    if (!out || fstat(out.Get(), &status) != 0 || static_cast<std::size_t>(status.st_size) <= size) return;
    if (ftruncate(out.Get(), static_cast<off_t>(size)) != 0) {
        LogWarning("Cannot take back a line cut short in {0}: {1}", file.string(),
                   std::generic_category().message(errno));
    }
}

// Why the file cannot be added to, if it cannot. An empty one can.
std::optional<std::string> Damage(const End& end) {
    std::string_view text = end.text;
    if (text.empty()) return std::nullopt;
    if (!text.ends_with('\n')) return "its last line is cut short";
    text.remove_suffix(1);
    const std::size_t lineEnd = text.rfind('\n');
    if (lineEnd == std::string_view::npos && !end.IsWholeFile()) {
        return Format("its last line is longer than {0} bytes", EventsFile::kCap);
    }
    try {
        (void)Json::Parse(text.substr(lineEnd == std::string_view::npos ? 0 : lineEnd + 1));
        return std::nullopt;
    } catch (const JsonError& error) {
        return Format("its last line is not JSON: {0}", error.what());
    }
}

}  // namespace

EventsFile& EventsFile::Get() {
    return PerRun<EventsFile>();
}

void EventsFile::Append(std::string_view line) {
    const std::filesystem::path file = files::InDataFolder("events.jsonl");
    if (!std::exchange(checked_, true)) {
        const std::optional<End> end = ReadEnd(file, kCap);
        if (const std::optional<std::string> why = end ? Damage(*end) : std::nullopt) files::SetAside(file, *why);
    }
    const std::size_t before = SizeOf(file);
    try {
        files::Append(file, line);
    } catch (const FileError&) {
        // As on a full disk. Half a line would spoil the lines after it.
        TakeBack(file, before);
        throw;
    }
    // Gone meanwhile, it has nothing to trim.
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); error || size <= kCap) return;
    // It ends with a line break now, so what follows the first one of its newer half is whole lines.
    if (const std::optional<End> end = ReadEnd(file, kCap / 2)) {
        files::ReplaceAlone(file, std::string_view(end->text).substr(end->text.find('\n') + 1));
    }
}

}  // namespace platform
