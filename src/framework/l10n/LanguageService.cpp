/*
 * Picks a language at construction, from the stored number or else from the device, and serves
 * texts out of tables read from that language's folder. Each change runs through
 * SetCurrentLanguage, which stores the number, sets the language for shaping, rebuilds the tables
 * and raises the event last, so that listeners already read the new texts. Folder names come from
 * a configuration asset and are found by the language's number, so they must be loaded before the
 * first change.
 */
#include "framework/l10n/LanguageService.h"

#include <array>
#include <stdexcept>

#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "engine/text/TextLanguage.h"
#include "framework/assets/RequireText.h"
#include "framework/device/AndroidUtils.h"
#include "framework/storage/PlayPrefConstant.h"
#include "platform/Platform.h"

namespace spades {
namespace {

struct Language {
    // What GetLanguageName gives; it can differ from the tag, as "jp" does from "ja".
    const char* name;
    // For shaping, and as the device reports it.
    const char* tag;
    // The others are reached through the language screen only.
    bool chosenByDevice = false;
};

// In the order of LanguageType.
// clang-format off
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"en", "en", true}, {"de", "de", true}, {"fr", "fr", true}, {"es", "es", true}, {"it", "it", true}, {"nl", "nl"},
    {"da", "da"}, {"pt", "pt", true}, {"pl", "pl"}, {"se", "sv"}, {"cs", "cs"}, {"hu", "hu"}, {"jp", "ja"},
    {"fi", "fi"}, {"no", "nb"}, {"ru", "ru"}, {"th", "th"}, {"ar", "ar", true}, {"est", "et", true},
    {"ind", "id", true}, {"bd", "bn"}, {"zh", "zh-CN"}, {"zht", "zh-TW"},
}};
// clang-format on

}  // namespace

LanguageService::LanguageService() {
    LoadContent();
    // A stored choice wins over the device, even when its number is out of range:
    // SetCurrentLanguage then turns it into English and stores that.
    if (Prefs::HasKey(PlayPrefConstant::CurrentLanguage)) {
        SetCurrentLanguage(Prefs::GetInt(PlayPrefConstant::CurrentLanguage));
        return;
    }
    // Whoever played before the language was stored has always seen English.
    const bool playedBefore = Prefs::HasKey(PlayPrefConstant::IsNewPlayer);
    SetCurrentLanguage(static_cast<int>(playedBefore ? LanguageType::EN : GetSystemLanguage()));
}

void LanguageService::LoadContent() {
    const Json config = Json::Parse(RequireText("LocalizationConfig"));
    // Only the values are kept, and Folder() finds them by position, so their order must be that
    // of LanguageType: the third value becomes the folder of FR.
    for (const auto& [name, folder] : config.Members()) languageNames_.push_back(folder.AsText());
}

LanguageType LanguageService::GetSystemLanguage() {
    const platform::Locale locale = platform::Platform::Get().device->GetLocale();
    // Chinese is settled before the loop, because the script decides between two rows, and neither
    // "zh-CN" nor "zh-TW" would equal "zh".
    if (locale.language == "zh") return locale.IsTraditionalChinese() ? LanguageType::ZHT : LanguageType::ZH;
    for (int type = 0; type < kLanguageCount; ++type) {
        // Both conditions must hold: a device set to "nl" matches a row without the flag and so
        // ends in GetOtherLanguage.
        if (kLanguages[type].chosenByDevice && locale.language == kLanguages[type].tag) return LanguageType{type};
    }
    return GetOtherLanguage();
}

LanguageType LanguageService::GetOtherLanguage() {
    // Here the country decides and not the language; lower case makes "BD" and "bd" count alike.
    return ToLower(AndroidUtils::GetISOCountryCode()) == "bd" ? LanguageType::BD : LanguageType::EN;
}

void LanguageService::SetCurrentLanguage(int type) {
    if (type < 0 || type >= kLanguageCount) type = static_cast<int>(LanguageType::EN);
    // currentLanguage_ starts at 0, which is also EN, so without isFirstIn_ a first start in
    // English would return here and load no tables.
    if (type == currentLanguage_ && !isFirstIn_) return;
    isFirstIn_ = false;
    currentLanguage_ = type;
    Prefs::SetInt(PlayPrefConstant::CurrentLanguage, type);
    SetTextLanguage(kLanguages[type].tag);
    try {
        ReadJsonFiles();
    } catch (const std::exception& e) {
        // A table that cannot be read ends the change here, and listeners of the event are not
        // told.
        LogError(e.what());
        return;
    }
    ChangeLanguageEvent();
}

void LanguageService::ReadJsonFiles() {
    files_.clear();
    keys_.clear();
    valueByFile_.clear();
    languageKeyValue_.clear();

    const std::string folder = "Localization/" + Folder();
    for (const std::string& name : resources::List(folder, ".json")) {
        // A name such as "Rules_old" is passed over, so a backup adds neither keys nor a table.
        if (!name.ends_with(kBackupSuffix)) ReadTextAsset(name, RequireText(Format("{0}/{1}", folder, name)));
    }
    if (files_.empty()) LogError("Localization Files Not Found : {0}", Folder());
}

void LanguageService::ReadTextAsset(const std::string& name, const std::string& json) {
    const Json members = Json::Parse(json);
    files_.push_back(name);
    Table& table = valueByFile_[name];
    for (const auto& [key, value] : members.Members()) {
        // A value that is not text is kept as its JSON form, so the number 5 becomes "5".
        const std::string text = value.GetType() == Json::Type::Text ? value.AsText() : value.Write();
        // A key repeated within one table throws and ends the whole load, while one repeated in
        // another table only warns below.
        if (!table.emplace(key, text).second) {
            throw std::invalid_argument(Format("the text table {0}/{1} has '{2}' twice", Folder(), name, key));
        }
        // The table read first keeps the key in the common map; the later text can still be had
        // through GetFromFile.
        if (languageKeyValue_.emplace(key, text).second) {
            keys_.push_back(key);
        } else {
            LogWarning("Duplicate string : {0} : {1}", name, key);
        }
    }
}

std::string LanguageService::GetStringByKey(std::string_view key, std::string_view fallback) const {
    if (const auto found = languageKeyValue_.find(key); found != languageKeyValue_.end()) return found->second;
    LogWarning("Localization Key Not Found {0} : {1} ", Folder(), key);
    return std::string(fallback);
}

std::string LanguageService::GetFromFile(std::string_view groupId, std::string_view key,
                                         std::string_view fallback) const {
    const auto table = valueByFile_.find(groupId);
    if (table == valueByFile_.end()) {
        LogWarning("Localization File Not Found : {0}", groupId);
    } else if (const auto found = table->second.find(key); found != table->second.end()) {
        return found->second;
    } else {
        LogWarning("Localization Key Not Found : {0}", key);
    }
    return std::string(fallback);
}

std::string LanguageService::GetBasicRulesStr() const {
    return LoadLongText("BasicRules");
}

std::string LanguageService::GetTerminologyStr() const {
    return LoadLongText("Terminology");
}

std::string LanguageService::LoadLongText(std::string_view name) const {
    return RequireText(Format("LanguageFile/{0}/{1}", Folder(), name));
}

std::string LanguageService::GetLanguageName(int type) {
    // at() throws std::out_of_range for a number outside the table, where SetCurrentLanguage would
    // fall back to English.
    return kLanguages.at(type).name;
}

}  // namespace spades
