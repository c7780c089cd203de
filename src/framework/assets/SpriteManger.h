#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace spades {

class SpriteDataTable;

// The game's pictures by name. A name that its table lacks throws.
class SpriteManger {
public:
    // The user's own pictures: their files in the private data folder, and the shapes they are cut to.
    static constexpr std::string_view kCustomBgFile = "CustomBg";
    static constexpr std::string_view kCustomCardBackFile = "CustomCardBack";
    static constexpr Vec2 kCustomBgSize{1080, 1920};
    static constexpr Vec2 kCustomCardBackSize{1080, 1470};

    // On any failure it falls back to English and the first card-face design.
    static void Init();
    static std::shared_ptr<SpriteDataTable> ReadSprite(std::string_view name);
    // -1 stands for the chosen design.
    static void InitCardFaceTable(int index);
    static void ReadCustomSprite();
    // Call it before the language itself is changed, so that the listeners find the new pictures.
    static void ReLoadLanguageDic(int type);

    static Sprite GetThemeSprite(std::string_view spriteName);
    // A picture with words in the current language.
    static Sprite GetLanguageSprite(std::string_view spriteName);
    // Measures the pictures with words, which takes a frame long enough to be seen, while the game is starting rather
    // than when a screen first shows one.
    static void PrepareLanguageSprites();
    // Of the chosen design, or of another.
    static Sprite GetCardFaceSprite(std::string_view spriteName);
    static Sprite GetCardFaceSprite(std::string_view spriteName, int index);
    static Sprite GetCardBackSprite();

    // The theme's first picture while the user has none.
    static Sprite GetCustomCardBackSprite();
    static Sprite GetCustomBgSprite();
    // Empty while the user has none.
    static Sprite customCardBack();
    static Sprite customBg();
    static void SetCustomCardBack(Sprite loadedSprite);
    static void SetCustomBg(Sprite loadedSprite);
};

}  // namespace spades
