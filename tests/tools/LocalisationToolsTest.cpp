/*
 * Tests the translation tools on small files in temporary folders: merging new texts into existing
 * tables, and turning a table into a plain list of texts and back. Failures are checked both by
 * the return value and by the log messages, which each test has to take.
 */
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "l10n/JsonMerger.h"
#include "l10n/NewLanguageOutput.h"
#include "l10n/TextTable.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

using LocalisationToolsTest = test::EngineTest;

TEST_F(LocalisationToolsTest, TranslationsWinAndDecideTheOrder) {
    const TextTable table{{"a", "1"}, {"b", "2"}};
    // One key is shared in each case, and its value comes from the second table: b turns from 2
    // into 3, a from 1 into 5.
    EXPECT_EQ(MergeDictionaries(table, {{"c", "4"}, {"b", "3"}}), (TextTable{{"a", "1"}, {"c", "4"}, {"b", "3"}}));
    EXPECT_EQ(MergeDictionaries(table, {{"c", "4"}, {"a", "5"}}), (TextTable{{"c", "4"}, {"a", "5"}, {"b", "2"}}));
    EXPECT_EQ(MergeDictionaries({{"a", "1"}}, {{"c", "4"}, {"a", "5"}}), (TextTable{{"a", "5"}, {"c", "4"}}));
}

TEST_F(LocalisationToolsTest, MergingWritesValidJsonAndLeavesBackupsOutOfIt) {
    data.Write("tables/de/T.json", "{\n\"a\": \"1\"\n}");
    data.Write("tables/fr/T.json", "{\n\"a\": \"1\"\n}");
    // Broken on purpose: a comma is missing after the first entry, one is left over after the
    // second, and the inner quotes of c are not escaped.
    data.Write("new/de.json", "{\r\n \"b\": \"say \\\"hi\\\"\"\r\n \"c\": \"a \"bare\" quote\",\r\n}");
    data.Write("new/fr.json", "nonsense");
    data.Write("new/xx.json", "{}");
    const JsonMerger merger{data.Path() / "tables", data.Path() / "new"};
    // The result is false because of fr and xx, yet de is still merged and fr keeps its old table.
    EXPECT_FALSE(merger.MergeJsonFolders());
    EXPECT_EQ(data.Read("tables/de/T_old.json"), "{\n\"a\": \"1\"\n}");
    EXPECT_EQ(data.Read("tables/fr/T.json"), "{\n\"a\": \"1\"\n}");
    EXPECT_EQ(data.Read("tables/de/T.json"), R"({
    "a": "1",
    "b": "say \"hi\"",
    "c": "a \"bare\" quote"
})");
    // By now T_old.json lies beside T.json. Were it taken for a table, this second run would back
    // it up as T_old_old.json.
    merger.MergeJsonFolders();
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "tables/de/T_old_old.json"));
    // Two runs, each with one message for fr and one for xx.
    EXPECT_EQ(TakeLog("翻译文件解析失败或为空: fr.json") + TakeLog("跳过 'xx.json'"), 4);
}

TEST_F(LocalisationToolsTest, AListComesBackAsATableWithEitherLineEnd) {
    assets.Write("LocalizationConfig.json", R"({"EN": "one"})");
    assets.Write("Localization/one/T.json", R"({"z": "two\nlines", "a": "\"quoted\""})");
    NewLanguageOutput tool{(data.Path() / "list").string(), data.Path() / "list"};
    ASSERT_TRUE(tool.GetJsonValueStr());
    // The first call has created the list, and an existing file is not overwritten.
    EXPECT_FALSE(tool.GetJsonValueStr());
    EXPECT_EQ(TakeLog("File already exists"), 1);

    const std::string list = data.Read("list");
    tool.outputPath = data.Path() / "table";
    // A single line against the two keys z and a.
    data.Write("list", "too few");
    EXPECT_FALSE(tool.ReadToJson());
    EXPECT_EQ(TakeLog("1 texts, but there are 2 keys"), 1);
    for (const char* lineEnd : {"\n", "\r\n"}) {
        data.Write("list", ReplaceAll(list, "\n", lineEnd));
        ASSERT_TRUE(tool.ReadToJson());
        // Parsing and writing again removes the layout, so just the content and the order of keys
        // count.
        EXPECT_EQ(Json::Parse(data.Read("table")).Write(), R"({"语言":"孟加拉语","z":"two\nlines","a":"\"quoted\""})");
        // Each pass must be judged by a table that it wrote itself.
        std::filesystem::remove(tool.outputPath);
    }
    EXPECT_EQ(TakeLog("table Done"), 2);
}

}  // namespace
}  // namespace spades
