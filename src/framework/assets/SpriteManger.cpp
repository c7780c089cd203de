/*
 * Finds the game's pictures in tables kept in one Catalogue per run, and decides which table and
 * name a request means: by card design, card back, language or the user's own picture. Init fills
 * the catalogue, but the getters for theme, language and card faces also load a missing table on
 * demand. The user's pictures appear only through ReadCustomSprite or the setters, and until then
 * the theme stands in for them.
 */
#include "framework/assets/SpriteManger.h"

#include <array>

#include "engine/storage/Files.h"
#include "framework/GameHooks.h"
#include "framework/assets/LoadImageToolkit.h"
#include "framework/assets/SpriteDataTable.h"
#include "framework/l10n/LanguageService.h"

namespace spades {
namespace {

constexpr std::string_view kThemeTable = "MultiThemeSprite";
constexpr std::array kCardFaceTables{"CardTexture_Normal", "CardTexture_Christmas", "CardTexture_NewTheme",
                                     "CardTexture_Halloween", "CardTexture_Season"};
// Indexed by the chosen back. Index 3 means the user's own back, so its entry here is used only
// while the user has none.
constexpr std::array kCardBacks{"Back_Normal", "Back_Christmas", "Back_NewTheme", "Back_Normal",
                                "Back_4",      "Back_5",         "Back_6",        "Back_7"};
constexpr int kCustomCardBackIndex = 3;
constexpr int kChosenDesign = -1;

struct Catalogue {
    std::array<std::shared_ptr<SpriteDataTable>, kCardFaceTables.size()> cardFaces;
    std::shared_ptr<SpriteDataTable> theme;
    std::shared_ptr<SpriteDataTable> language;
    Sprite customCardBack;
    Sprite customBg;
};

Catalogue& Sprites() {
    return PerRun<Catalogue>();
}

// An unknown choice counts as the first.
std::size_t IndexIn(const auto& choices, int index) {
    return index >= 0 && index < std::ssize(choices) ? index : 0;
}

// Takes the slot by reference, so the loaded table stays there for later calls. If loading throws,
// the slot remains empty and the next call tries again.
SpriteDataTable& Loaded(std::shared_ptr<SpriteDataTable>& table, std::string_view name) {
    if (!table) table = SpriteManger::ReadSprite(name);
    return *table;
}

SpriteDataTable& CardFaces(int design) {
    const std::size_t index = IndexIn(kCardFaceTables, design);
    return Loaded(Sprites().cardFaces[index], kCardFaceTables[index]);
}

// The theme and language tables are read anew each time, while a card-face table that is already
// in its slot is kept.
void LoadTables() {
    Sprites().theme = SpriteManger::ReadSprite(kThemeTable);
    SpriteManger::ReLoadLanguageDic(LanguageService::Instance().CurrentLanguage());
    SpriteManger::InitCardFaceTable(kChosenDesign);
    SpriteManger::ReadCustomSprite();
}

// Without a file the sprite stays as it was. A load failure is handled here, because in Init it
// would reset the language and the card face over one bad user picture.
void ReadCustom(Sprite& sprite, std::string_view fileName, Vec2 size) {
    const std::filesystem::path file = files::InDataFolder(fileName);
    if (!files::Exists(file)) return;
    try {
        sprite = LoadImageToolkit::LoadSprite(file, size.x, size.y);
    } catch (const std::exception& e) {
        LogWarning(e.what());
        files::SetAside(file);
        sprite = {};
    }
}

}  // namespace

void SpriteManger::Init() {
    try {
        LoadTables();
    } catch (const std::exception& e) {
        LogWarning(e.what());
        // Both settings must change before the second LoadTables, which reads them again. That
        // second attempt has no handler, so its exception reaches the caller.
        LanguageService::Instance().SetCurrentLanguage(static_cast<int>(LanguageType::EN));
        GameHooks::Get().resetCardFace();
        LoadTables();
    }
}

std::shared_ptr<SpriteDataTable> SpriteManger::ReadSprite(std::string_view name) {
    return std::make_shared<SpriteDataTable>(Format("SpriteTable/{0}", name));
}

void SpriteManger::InitCardFaceTable(int index) {
    CardFaces(index == kChosenDesign ? GameHooks::Get().cardFaceIndex() : index);
}

void SpriteManger::ReadCustomSprite() {
    ReadCustom(Sprites().customBg, kCustomBgFile, kCustomBgSize);
    ReadCustom(Sprites().customCardBack, kCustomCardBackFile, kCustomCardBackSize);
}

// The old table is replaced only after the new one has been read, so an exception leaves the old
// one in use.
void SpriteManger::ReLoadLanguageDic(int type) {
    Sprites().language = ReadSprite(Format("{0}_{1}", type, LanguageService::GetLanguageName(type)));
}

Sprite SpriteManger::GetThemeSprite(std::string_view spriteName) {
    return Loaded(Sprites().theme, kThemeTable).Get(spriteName);
}

void SpriteManger::PrepareLanguageSprites() {
    if (!Sprites().language) ReLoadLanguageDic(LanguageService::Instance().CurrentLanguage());
    SpriteDataTable& table = *Sprites().language;
    // Size is called for the measuring alone, and its result is dropped.
    for (const std::string& name : table.Names()) table.Get(name).Size();
}

Sprite SpriteManger::GetLanguageSprite(std::string_view spriteName) {
    const int language = LanguageService::Instance().CurrentLanguage();
    if (!Sprites().language) ReLoadLanguageDic(language);
    // Names in this table end in the language's number: "Title" in language 2 is looked up as
    // "Title_2". The number comes from the current language but the table from the last
    // ReLoadLanguageDic, so the two must agree for the name to be found.
    return Sprites().language->Get(Format("{0}_{1}", spriteName, language));
}

Sprite SpriteManger::GetCardFaceSprite(std::string_view spriteName) {
    return GetCardFaceSprite(spriteName, GameHooks::Get().cardFaceIndex());
}

Sprite SpriteManger::GetCardFaceSprite(std::string_view spriteName, int index) {
    return CardFaces(index).Get(spriteName);
}

Sprite SpriteManger::GetCardBackSprite() {
    const int index = GameHooks::Get().cardBackIndex();
    if (index == kCustomCardBackIndex) return GetCustomCardBackSprite();
    return GetThemeSprite(kCardBacks[IndexIn(kCardBacks, index)]);
}

Sprite SpriteManger::GetCustomCardBackSprite() {
    return customCardBack() ? customCardBack() : GetThemeSprite(kCardBacks[kCustomCardBackIndex]);
}

Sprite SpriteManger::GetCustomBgSprite() {
    return customBg() ? customBg() : GetThemeSprite("BGImage0");
}

Sprite SpriteManger::customCardBack() {
    return Sprites().customCardBack;
}

Sprite SpriteManger::customBg() {
    return Sprites().customBg;
}

// Changes only the catalogue in memory, not the file that ReadCustomSprite loads. Setting an empty
// sprite brings the theme's picture back.
void SpriteManger::SetCustomCardBack(Sprite loadedSprite) {
    Sprites().customCardBack = std::move(loadedSprite);
}

void SpriteManger::SetCustomBg(Sprite loadedSprite) {
    Sprites().customBg = std::move(loadedSprite);
}

}  // namespace spades
