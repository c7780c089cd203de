#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/FileDescriptor.h"

// The steps by which files are stored, on whichever thread does so. They log what fails.
namespace engine::files {

// A file's new content, or nothing when it is to go.
using Content = std::optional<std::string>;
using Changes = std::map<std::filesystem::path, Content>;

enum class Change : char { Replace = '+', Remove = '-' };

inline constexpr int kPrivateFileMode = 0600;
// Of the file in which a new content is written before it takes the old one's place.
inline constexpr std::string_view kTemporaryExtension = ".tmp";

// Renames the file, or whatever stands in its place, to NAME.bad. Logs a failure.
bool RenameAside(const std::filesystem::path& file);
// Opens a file of the data folder with O_NOFOLLOW and O_NONBLOCK added to the flags, so that neither a link nor a pipe
// in its place has the game write elsewhere or wait for ever. Whatever is there but a regular file is set aside first.
// Gives a closed descriptor, and errno, when that fails too.
FileDescriptor OpenRegular(const std::filesystem::path& file, int flags);
// False when the file cannot take it all.
bool WriteAll(const FileDescriptor& out, std::string_view content);
// Fills the content with what the file holds from the offset on, and shortens it to what there was. False when the
// file cannot be read.
bool ReadAll(const FileDescriptor& in, std::string& content, std::size_t offset);
std::filesystem::path TemporaryOf(const std::filesystem::path& file);
// Without sync the file may be lost in a power cut, though never half written.
bool WriteTemporary(const std::filesystem::path& file, std::string_view content, bool sync);
// Puts the temporary file in the file's place, or removes the file.
bool Apply(const std::filesystem::path& file, Change change);
bool StoreAlone(const std::filesystem::path& file, std::string_view content, bool sync);
// Writes every temporary file, then, when there are several, their list, and only then puts them in place. When a
// write fails, none is put in place. The list is left for a crash to be completed by Recover.
bool StoreTogether(const Changes& changes, const std::filesystem::path& list, bool sync);

}  // namespace engine::files
