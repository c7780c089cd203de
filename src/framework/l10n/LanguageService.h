#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "framework/l10n/LanguageType.h"

namespace spades {

// The source of every text that the game shows.
class LanguageService : public Singleton<LanguageService> {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    static constexpr std::string_view kNotFound = "Not Found";
    // Ends the name of a backup that the merge tool leaves beside a table.
    static constexpr std::string_view kBackupSuffix = "_old";

    static LanguageService& Instance() { return GetInstance(); }

    // A LanguageType number.
    int CurrentLanguage() const { return currentLanguage_; }
    bool IsLanguage(LanguageType type) const { return currentLanguage_ == static_cast<int>(type); }
    // Stores the choice, loads its texts and raises ChangeLanguageEvent. An unknown number means English.
    void SetCurrentLanguage(int type);

    // A missing key or table warns and gives the fallback.
    std::string GetStringByKey(std::string_view key, std::string_view fallback = kNotFound) const;
    std::string GetFromFile(std::string_view groupId, std::string_view key, std::string_view fallback) const;
    std::string GetBasicRulesStr() const;
    std::string GetTerminologyStr() const;

    // "en", "est", "zht".
    std::string GetLanguageName() const { return GetLanguageName(currentLanguage_); }
    static std::string GetLanguageName(int type);

    // The names of the tables, and the keys of all of them, in reading order.
    const std::vector<std::string>& Files() const { return files_; }
    const std::vector<std::string>& Keys() const { return keys_; }
    const Table& LanguageKeyValue() const { return languageKeyValue_; }

    Event<> ChangeLanguageEvent;
    // The language picked on the language screen and not saved yet; -1 for none.
    int preSelectIndex = -1;

private:
    friend class Singleton<LanguageService>;
    LanguageService();

    void LoadContent();
    static LanguageType GetSystemLanguage();
    static LanguageType GetOtherLanguage();
    void ReadJsonFiles();
    void ReadTextAsset(const std::string& name, const std::string& json);
    std::string LoadLongText(std::string_view name) const;
    const std::string& Folder() const { return languageNames_.at(currentLanguage_); }

    std::vector<std::string> languageNames_;
    std::vector<std::string> files_;
    std::vector<std::string> keys_;
    std::map<std::string, Table, std::less<>> valueByFile_;
    Table languageKeyValue_;
    int currentLanguage_ = 0;
    bool isFirstIn_ = true;
};

// The text of a key in the current language, with "{0}", "{1}", ... filled in.
std::string Tr(std::string_view key, const auto&... args) {
    return Format(LanguageService::Instance().GetStringByKey(key), args...);
}

}  // namespace spades
