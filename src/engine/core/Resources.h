#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The read-only assets, named by their path below the asset folder, without extension.
namespace engine::resources {

// Adds a folder that is searched before those added earlier.
void AddFolder(std::filesystem::path folder);

// The file of a resource; the extension includes its dot.
std::optional<std::filesystem::path> Find(std::string_view path, std::string_view extension);
// The content of a ".json" or ".txt" resource.
std::optional<std::string> LoadText(std::string_view path);
std::optional<std::string> Load(std::string_view path, std::string_view extension);
// The names, without folder or extension, of the resources directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace engine::resources
