#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace files {

inline constexpr std::size_t kDefaultSizeCap = std::size_t{16} << 20;

// A file of the private data folder; the name may begin with "/".
std::filesystem::path InDataFolder(std::string_view name);

bool Exists(const std::filesystem::path& file);
// Empty when there is no such file. Throws FileError when it cannot be read or is larger than the cap, and for anything
// but a regular file: a pipe, a folder, or in the data folder a link.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t sizeCap = kDefaultSizeCap);
// Writes a temporary file, syncs it and renames it, so that the file is at all times either the old or the new one.
// A failure is logged, leaves the old file and gives false.
bool Replace(const std::filesystem::path& file, std::string_view content);
// The same, at once and outside any Transaction: for a file that no other depends on, such as a picture.
bool ReplaceAlone(const std::filesystem::path& file, std::string_view content);
// Adds to the end of a file, making it if need be. Whatever stands in its place but a regular file, such as a link or a
// pipe, is set aside first. Any thread. Throws FileError.
void Append(const std::filesystem::path& file, std::string_view content);
// Makes a folder of the data folder, setting aside whatever but a folder stands in its place, a link included. A
// failure shows when a file is written there.
void MakeFolder(const std::filesystem::path& folder);
// A missing file is fine; a failure is logged.
void Remove(const std::filesystem::path& file);
// Renames an unreadable file to NAME.bad, so that the defaults which replace it destroy nothing.
void SetAside(const std::filesystem::path& file);
// The same, with a warning that names the file and says why it cannot be read.
void SetAside(const std::filesystem::path& file, std::string_view why);

// While one exists, what is replaced or removed directly in the data folder takes effect only after its end, and then
// all together or, if the process dies first, not at all. Read and Exists see the changes at once. Each frame is one,
// so that files which belong together, such as a reward and the mark that it was paid, never disagree. Its changes are
// stored on another thread, so that the frame does not wait for the disk; later changes to the data folder wait for the
// earlier ones. When one of them cannot be written, as on a full disk, none is: the changes stay in memory, and are
// tried again together with the next ones.
class Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
};
// Tries to carry out the changes so far, and what was held back.
void Commit();
// Waits until every change committed so far has been tried. Before the process ends, call Commit and then this.
void Flush();
// Completes a commit that was cut short, and removes the temporary files of writes that were. Call it before the data
// folder is read or written.
void Recover();

// Runs that need not survive a power cut, such as tests, can do without waiting for the disk.
void SetSyncEnabled(bool enabled);

}  // namespace files
}  // namespace engine
