#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "framework/Prelude.h"

// A record kept as an indented JSON file of the private data folder.
namespace spades::json_file {

// Empty when there is no such file. One that cannot be read, or whose record says IsEmpty, is set aside.
template <class Record>
std::optional<Record> Load(std::string_view name) {
    const std::filesystem::path file = files::InDataFolder(name);
    try {
        const std::optional<std::string> text = files::Read(file);
        if (!text) return std::nullopt;
        if (Record record = ReadJson<Record>(*text); !record.IsEmpty()) return record;
    } catch (const std::runtime_error& error) {
        files::SetAside(file, error.what());
        return std::nullopt;
    }
    files::SetAside(file);
    return std::nullopt;
}

// A failure is logged and leaves the old file.
template <class Record>
bool Save(std::string_view name, const Record& record) {
    return files::Replace(files::InDataFolder(name), WriteJson(record, JsonStyle::Indented));
}

}  // namespace spades::json_file
