/*
 * Keeps the user's settings and the rules of the modes in step with the files that store them.
 * Loading fills the values in memory from each file, and where a file cannot be read it is written
 * anew from those values. Saving reads the stored document, lays the current values over it and
 * writes it back only if something changed. As elements are found by position, the order in
 * SettingsDocument, the indices in ReadSettings and the ranges given to Copy have to change
 * together, and a new setting belongs at the end.
 */
#include "core/rules/GameConst.h"

#include <algorithm>

#include "core/rules/GameConstThisGame.h"
#include "core/rules/RuleFile.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "framework/storage/XmlFile.h"
#include "services/experiments/GameThemeStrategy.h"

// All four files are read and written by the position of an element, not by its name.
namespace spades {

namespace {

constexpr std::string_view kSettingsName = "GameSetting";
// Writing picks a letter by the value of the mode and reading turns its position into an entry of
// kGameModes, so the three have to share one order.
constexpr std::array<std::string_view, 3> kModeLetters{"S", "P", "C"};

// The settings file has grown twice: by the table's looks, then by the bid tip.
constexpr std::size_t kOldestSettingCount = 5;
// Positions count from zero, so this is also the length of a file that has the looks but no bid
// tip.
constexpr std::size_t kBidTipPosition = 9;

std::string ToText(bool value) {
    return value ? "True" : "False";
}

// A file is named for its root element.
void Write(const XmlElement& root) {
    WriteXmlFile(root, XmlDeclaration::Without);
}

// Copies the positions [from, to) into a stored document, appending those it lacks.
void Copy(const XmlElement& current, std::size_t from, std::size_t to, XmlElement& stored) {
    // Only the text of an existing element is replaced; its stored name stays. An appended element
    // lands at its right position only if the stored document already reaches up to from.
    for (std::size_t i = from; i < to; ++i) {
        if (i < stored.children.size()) {
            stored.At(i).text = current.At(i).text;
        } else {
            stored.children.push_back(current.At(i));
        }
    }
}

XmlElement SettingsDocument() {
    const GameConst& settings = GameConst::Get();
    XmlElement root{std::string(kSettingsName)};
    root.Add("gameMode", std::string(kModeLetters.at(static_cast<std::size_t>(settings.gameMode))));
    root.Add("GameSpeed", ToText(settings.quickGame));
    root.Add("soundsOpen", ToText(settings.soundsOpen));
    root.Add("orientation", std::to_string(settings.orientation));
    root.Add("isLeftHandModel", ToText(settings.isLeftHandModel));
    root.Add("gameThemeIndex", std::to_string(settings.gameThemeIndex));
    root.Add("CardFaceIndex", std::to_string(settings.cardFaceIndex));
    root.Add("cardBackIndex", std::to_string(settings.cardBackIndex));
    root.Add("showSuit", ToText(settings.showSuit));
    root.Add("BidTip", ToText(settings.isBidTip));
    return root;
}

void ReadSettings(const XmlElement& root) {
    GameConst& settings = GameConst::Get();
    const auto letter = std::ranges::find(kModeLetters, root.At(0).text);
    // An unknown letter leaves the mode as it was.
    if (letter != kModeLetters.end()) settings.gameMode = kGameModes[letter - kModeLetters.begin()];
    settings.quickGame = root.At(1).AsBool();
    settings.soundsOpen = root.At(2).AsBool();
    settings.orientation = root.At(3).AsInt();
    settings.isLeftHandModel = root.At(4).AsBool();
    // A file of the oldest form ends here, and the looks and the bid tip keep the values they have
    // in memory.
    if (root.children.size() <= kOldestSettingCount) return;

    const auto knownOrFirst = [](int index, int count) { return index >= 0 && index < count ? index : 0; };
    // Only the alternative screen set can show the user's own picture.
    const bool alternative = GameThemeStrategy::Get().isNewThemeUser;
    const int lastTheme = alternative ? GameConst::kCustomTheme : GameConst::kLastBuiltInTheme;
    // Two limits apply in turn. An unknown index such as 5 becomes 0, while the custom theme, 3,
    // is known but drops to 2, the last built-in one, for a user of the normal screen set.
    settings.gameThemeIndex = std::min(knownOrFirst(root.At(5).AsInt(), GameConst::kCustomTheme + 1), lastTheme);
    settings.cardFaceIndex = knownOrFirst(root.At(6).AsInt(), GameConst::kCardFaceCount);
    settings.cardBackIndex = knownOrFirst(root.At(7).AsInt(), GameConst::kCardBackCount);
    settings.showSuit = root.At(8).AsBool();
    // With 9 elements the last position is 8, so the bid tip is read from 10 elements on.
    if (root.children.size() > kBidTipPosition) settings.isBidTip = root.At(kBidTipPosition).AsBool();
}

// An older file moves up one form with each save.
void UpdateSettings(const XmlElement& stored) {
    const XmlElement current = SettingsDocument();
    const std::size_t count = stored.children.size();
    XmlElement updated = stored;
    Copy(current, 0, kOldestSettingCount, updated);
    if (count != kBidTipPosition) Copy(current, kOldestSettingCount, kBidTipPosition, updated);
    if (count >= kBidTipPosition) Copy(current, kBidTipPosition, current.children.size(), updated);
    // The comparison spares a write when nothing has changed.
    if (updated != stored) Write(updated);
}

XmlElement RuleDocument(GameMode mode) {
    return rule_file::Write(mode, GameConst::GetRuleArray(mode));
}

}  // namespace

void GameConst::LoadSetting() {
    if (!ReadXmlFile(kSettingsName, ReadSettings)) CreateDefaultSetting();
    // Comes after the reading, so that the engine gets the stored speed and sound and not the
    // defaults.
    GameConfigSetting();
    for (const GameMode mode : kGameModes) {
        const auto read = [mode](const XmlElement& root) { rule_file::Read(root, GetRuleArray(mode)); };
        if (!ReadXmlFile(rule_file::NameOf(mode), read)) CreateDefaultRule(mode);
    }
    // Has to come last, because the rules it may freeze for the next game are those the loop has
    // just read.
    GameConstThisGame::ResumeRuleThisGame();
}

void GameConst::SaveGameSetting() {
    if (!ReadXmlFile(kSettingsName, UpdateSettings)) CreateDefaultSetting();
}

void GameConst::SaveAllGameRule() {
    for (const GameMode mode : kGameModes) SaveGameRule(mode);
}

void GameConst::SaveGameRule(GameMode mode) {
    // The current rules are put into a document once, before the file is read. Elements that the
    // stored file has beyond them are kept.
    const auto update = [current = RuleDocument(mode)](const XmlElement& stored) {
        XmlElement updated = stored;
        Copy(current, 0, current.children.size(), updated);
        if (updated != stored) Write(updated);
    };
    if (!ReadXmlFile(rule_file::NameOf(mode), update)) CreateDefaultRule(mode);
}

void GameConst::CreateDefaultSetting() {
    // Changes the values in memory too, so that the running game and the new file agree. The one
    // constant serves for both the face set and the back.
    if (GameThemeStrategy::Get().isNewThemeUser) Get().cardFaceIndex = Get().cardBackIndex = kInsetCardSet;
    Write(SettingsDocument());
}

void GameConst::CreateDefaultRule(GameMode mode) {
    Write(RuleDocument(mode));
}

void GameConst::LoadDefaultSetting() {
    CreateDefaultSetting();
    for (const GameMode mode : kGameModes) CreateDefaultRule(mode);
}

void GameConst::GameConfigSetting() {
    // Quick play speeds up the engine's time as a whole: at a scale of 3, a wait of 0.3 seconds in
    // scaled time passes in 0.1.
    Time::SetScale(Get().quickGame ? kQuickTimeScale : 1);
    Audio::SetVolume(Get().soundsOpen ? 1 : 0);
}

void GameConst::InitCardSuitInfo() {
    Get().dropCardCountList = {};
    Get().playerCardStateList = kMayHoldAnything;
}

}  // namespace spades
