/*
 * Checks the game's real translations rather than samples. One test compares each configured
 * language with English, key by key and document by document; the other looks for keys that
 * nothing refers to. The second rests on a word list gathered from the sources and templates, so
 * it can tell that a key could be used, not that it is.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/BuildInfo.h"
#include "engine/core/Resources.h"
#include "engine/storage/Json.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Texts = std::map<std::string, std::string>;
using TranslationsTest = test::EngineTest;

// Merges all tables of a language into one map. emplace() does not overwrite, so a key found
// again, even in another table, keeps its first text and is reported.
Texts TextsOf(const std::string& language) {
    Texts texts;
    const std::string folder = "Localization/" + language;
    for (const std::string& table : resources::List(folder, ".json")) {
        const Json json = Json::Parse(resources::LoadText(Format("{0}/{1}", folder, table)).value());
        for (const auto& [key, text] : json.Members()) {
            EXPECT_TRUE(texts.emplace(key, text.AsText()).second) << language << " has '" << key << "' twice";
        }
    }
    return texts;
}

// Takes out everything in braces, single braces that lack their partner, and the markup tags. A
// multiset ignores order but not number: "{0} of {1}" equals "{1}: {0}", while losing one of two
// "{0}" shows.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
    static const std::regex kMark(R"(\{[^}]*\}?|\}|</?(color|b|size)[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), kMark), std::sregex_token_iterator()};
}

// Every word of the code and the templates.
std::set<std::string> WordsInUse() {
    std::set<std::string> words;
    // The localization folder is left out on purpose of the search: there every key would find
    // itself.
    for (const char* folder : {"src", "assets/Prefabs", "assets/Scenes", "assets/SpriteTable"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(spades::SourceFolder() / folder)) {
            if (!file.is_regular_file()) continue;
            std::ostringstream content;
            content << std::ifstream(file.path()).rdbuf();
            std::string text = std::move(content).str();
            // ASCII signs, the underscore among them, become spaces. Bytes from 0x80 up stay, so
            // that UTF-8 letters are not torn apart.
            std::ranges::replace_if(
                text, [](unsigned char c) { return c < 0x80 && !std::isalnum(c); }, ' ');
            for (std::string& word : Words(text)) words.insert(std::move(word));
        }
    }
    return words;
}

// Keys are also put together, as in "RuleInfo${rule}", "Title{0}" and the second phase's "_2".
bool IsMadeOf(const std::set<std::string>& words, const std::string& piece, int parts = 3) {
    // A number passes because indexes are filled in at run time.
    if (words.contains(piece) || ParseInt(piece)) return true;
    // Tries every cut whose front is a known word and gives the rest one part fewer, which ends
    // the recursion. With three parts "RuleInfo7" passes as "RuleInfo" and "7"; a number can only
    // be the last part.
    for (std::size_t cut = 1; parts > 1 && cut < piece.size(); ++cut) {
        if (words.contains(piece.substr(0, cut)) && IsMadeOf(words, piece.substr(cut), parts - 1)) return true;
    }
    return false;
}

TEST_F(TranslationsTest, EveryLanguageHasTheEnglishKeysWithTheirPlaceholders) {
    const Texts english = TextsOf("en");
    const Json languages = Json::Parse(resources::LoadText("LocalizationConfig").value());
    for (const auto& [name, folder] : languages.Members()) {
        SCOPED_TRACE(name);
        const Texts texts = TextsOf(folder.AsText());
        // Collected first, so that one failure lists all faults of a language.
        std::vector<std::string> faults;
        for (const auto& [key, original] : english) {
            const auto text = texts.find(key);
            // An empty text counts as missing.
            if (text == texts.end() || text->second.empty()) {
                faults.push_back("missing " + key);
            } else if (PlaceholdersAndTags(text->second) != PlaceholdersAndTags(original)) {
                faults.push_back("other placeholders in " + key);
            }
        }
        for (const auto& [key, text] : texts) {
            if (!english.contains(key)) faults.push_back("stray " + key);
        }
        EXPECT_THAT(faults, testing::IsEmpty());

        for (const char* document : {"BasicRules", "Terminology"}) {
            const auto load = [&](const std::string& language) {
                // A document that cannot be loaded becomes "", which would equal another missing
                // one; hence the separate check for empty text below.
                return resources::LoadText(Format("LanguageFile/{0}/{1}", language, document)).value_or("");
            };
            EXPECT_EQ(PlaceholdersAndTags(load(folder.AsText())), PlaceholdersAndTags(load("en"))) << document;
            EXPECT_NE(load(folder.AsText()), "") << document;
        }
    }
}

TEST_F(TranslationsTest, EveryKeyIsUsed) {
    const std::set<std::string> words = WordsInUse();
    for (const auto& [key, text] : TextsOf("en")) {
        // Splits the key at the signs that WordsInUse() also turns into spaces, so both sides are
        // cut alike.
        const auto pieces = Words(ReplaceAll(ReplaceAll(key, "_", " "), "-", " "));
        EXPECT_TRUE(std::ranges::all_of(pieces, [&](const std::string& piece) { return IsMadeOf(words, piece); }))
            << key;
    }
}

}  // namespace
