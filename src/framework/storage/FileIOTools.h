#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/Files.h"
#include "engine/storage/JsonRecord.h"
#include "framework/Prelude.h"

namespace spades {

// Records as indented JSON files.
struct FileIOTools {
    // Empty for a missing, empty or unreadable file. The last two are logged and set aside: no record is written empty.
    template <class T>
    static std::optional<T> LoadJsonInfo(const std::filesystem::path& loadedFilePath) {
        try {
            const std::optional<std::string> text = files::Read(loadedFilePath);
            if (text && !text->empty()) return ReadJson<T>(*text);
            if (text) files::SetAside(loadedFilePath, "it is empty");
        } catch (const std::exception& e) {
            LogError("Some Error On Load {0} : {1}!", TypeName(typeid(T)), e.what());
            files::SetAside(loadedFilePath);
        }
        return std::nullopt;
    }

    template <class T>
    static void SaveJsonInfo(const std::filesystem::path& saveFilePath, const T& info) {
        WriteToFile(saveFilePath, WriteJson(info, JsonStyle::Indented));
    }

    static void WriteToFile(const std::filesystem::path& saveFilePath, std::string_view saveStr) {
        files::Replace(saveFilePath, saveStr);
    }
    static void ClearSaveInfo(const std::filesystem::path& saveFilePath) { files::Remove(saveFilePath); }
};

}  // namespace spades
