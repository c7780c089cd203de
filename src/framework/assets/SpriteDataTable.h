#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/Prelude.h"

namespace spades {

// The pictures of one <SpriteTable> by name, each loaded when it is first asked for.
// An entry with `key`, `size` and `maxWidth` is a picture of words: its file gets the key's text in the current
// language as ${text}, and as ${size} the font size, made smaller where the words would not fit.
class SpriteDataTable {
public:
    // Throws AssetError when the resource is missing or broken, or has a name twice.
    explicit SpriteDataTable(std::string path);

    // Throws when there is none of that name.
    Sprite Get(std::string_view name);
    std::vector<std::string> Names() const;

    // Makes the table that of the pictures in a folder of resources, each named for its file.
    void ReadData(const std::string& dataDir);

private:
    struct Entry {
        std::string src;
        // Of a picture of words.
        const MarkupElement* words = nullptr;
        Sprite sprite;
        std::string shownWords;
    };

    void Init();

    std::string path_;
    std::map<std::string, Entry, std::less<>> nameSpriteDir_;
};

}  // namespace spades
