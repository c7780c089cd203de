#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>
#include <regex>
#include <set>

#include "core/rules/GameData.h"
#include "engine/core/Resources.h"
#include "engine/render/Picture.h"
#include "framework/assets/SpriteManger.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "support/AutoPlayTest.h"

namespace {

using namespace engine;
using namespace spades;

namespace fs = std::filesystem;

using Edit = std::function<std::string(std::string)>;

Edit EveryValueBecomes(const std::string& value, bool alsoTruth = false) {
    return [=](const std::string& text) {
        static const std::regex kNumber(R"(([ :>\[,])-?\d+(?=[,<\]}\n]))");
        static const std::regex kNumberOrTruth(R"(([ :>\[,])(-?\d+|[Tt]rue|[Ff]alse)(?=[,<\]}\n]))");
        return std::regex_replace(text, alsoTruth ? kNumberOrTruth : kNumber, "$01" + value);
    };
}

std::string Noise(std::string text) {
    for (char& byte : text) byte = static_cast<char>(byte * 37 + 11);
    return text;
}

std::string DeepNesting(const std::string& text) {
    const bool isXml = text.find('<') < text.find('{');
    return ReplaceAll(std::string(50'000, '*'), "*", isXml ? "<a>" : "[");
}

struct Damage {
    const char* name;
    Edit edit;
    bool leavesUnreadable = false;
    // A file that still makes sense of it.
    std::string_view readableAnyway;
};

const Damage kDamages[] = {
    {"Empty", [](const std::string&) { return ""; }, true},
    {"CutShort", [](const std::string& text) { return text.substr(0, text.size() / 2); }, true},
    {"Noise", Noise, true},
    {"Nested", DeepNesting, true},
    // The preferences hold numbers and texts alike, and a key whose text is no number falls back to its default.
    {"WrongTypes", EveryValueBecomes("\"x\""), true, "prefs.json"},
    {"Nulls", EveryValueBecomes("null", true), true},
    {"LargestNumbers", EveryValueBecomes("2147483647")},
    {"SmallestNumbers", EveryValueBecomes("-2147483648")},
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// The game in progress is spread over these, so the loss of one can end it in the others.
const std::set<std::string> kGameInProgress{"prefs.json", "RoundInfo.json", "PlayerMove.json"};

class DamagedFolderTest : public test::AutoPlayTest {
protected:
    // Every kind of file, late in the second round of a game.
    Files SoundFiles() {
        const std::string picture = Picture(8, 8).EncodePng();
        data.Write(SpriteManger::kCustomBgFile, picture);
        data.Write(SpriteManger::kCustomCardBackFile, picture);
        data.Write("spades_config.json", resources::LoadText("Data/local_spades_config").value());
        CollectCardFaceManager::Instance()->StartCollectCardFace(kHalloweenSet);
        PlayToTheScoreBoard();
        PlayDownTo(1);
        return StoredFiles();
    }

    Files FilesAfterAStartWith(const Files& files) {
        RestartWith(files);
        StepSeconds(1);
        return StoredFiles();
    }

    // The loss of one file may cost the others nothing but what depends on it.
    static void ExpectTheOthers(const std::string& name, const Files& found, const Files& expected) {
        for (const auto& [other, text] : expected) {
            if (other == name || (kGameInProgress.contains(name) && kGameInProgress.contains(other))) continue;
            EXPECT_EQ(found.contains(other) ? found.at(other) : "", text) << other;
        }
    }

    // Complaints are in order here, exceptions are not.
    void ExpectNoException() {
        for (const drive::GameEvent& line : TakeEvents("log"))
            EXPECT_NE(line.details.at("level"), "exception") << line.name;
    }
};

class DamagedFileTest : public DamagedFolderTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, CostsNothingButItself) {
    StartGame();
    const Files sound = SoundFiles();
    const Files expected = FilesAfterAStartWith(sound);

    for (const auto& [name, content] : sound) {
        SCOPED_TRACE(name);
        Files damaged = sound;
        damaged[name] = GetParam().edit(content);
        if (damaged[name] == content) continue;
        Files found = FilesAfterAStartWith(damaged);
        ExpectTheOthers(name, found, expected);

        PlayToTheScoreBoard();
        found = StoredFiles();
        // StoredFiles leaves out empty files, and so an empty copy set aside.
        if (GetParam().leavesUnreadable && name != GetParam().readableAnyway) {
            EXPECT_TRUE(fs::exists(data.Path() / (name + ".bad")) && data.Read(name + ".bad") == damaged[name])
                << "not set aside";
        }
        for (const auto& [other, text] : sound) EXPECT_TRUE(other == name || !found.contains(other + ".bad")) << other;
        ExpectNoException();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

// The game writes no file empty, so an empty one is damaged like any other: it is set aside and named, and the game
// goes on without what it held.
struct EmptyFile {
    const char* name;
    // What a start with the file empty keeps.
    bool gameGoesOn;
    bool roundGoesOn;
    bool collectionKept;
};

const EmptyFile kEmptyFiles[] = {
    {"PlayerMove.json", true, false, true},
    {"RoundInfo.json", false, false, true},
    {"CollectCardFaceInfo.json", true, true, false},
};

TEST_F(DamagedFolderTest, AnEmptyFileIsSetAsideAndNamedAndCostsOnlyWhatItHeld) {
    const SideTotals totals{{{.bags = 9, .points = 70}, {.bags = 9, .points = 40}}};
    StartGame({.totals = totals});
    CollectCardFaceManager::Instance()->StartCollectCardFace(kHalloweenSet);
    Bid();
    PlayTurns(1);
    AwaitTurn();
    const Files sound = StoredFiles();

    for (const EmptyFile& empty : kEmptyFiles) {
        SCOPED_TRACE(empty.name);
        Files damaged = sound;
        damaged[empty.name] = "";
        RestartWith(damaged);
        AwaitDeal();
        StepSeconds(1);
        EXPECT_EQ(TakeLog(std::string(empty.name) + " cannot be read"), 1);
        EXPECT_TRUE(fs::is_regular_file(data.Path() / (std::string(empty.name) + ".bad")));
        EXPECT_EQ(Rules().totals, empty.gameGoesOn ? totals : SideTotals{});
        EXPECT_EQ(std::ssize(Seat(kUserSeat).HeldCards()), empty.roundGoesOn ? kHandSize - 1 : kHandSize);
        EXPECT_EQ(CollectCardFaceManager::Instance()->curCollectIndex(), empty.collectionKept ? kHalloweenSet : kNoSet);

        if (!empty.roundGoesOn) Bid();
        PlayOutRound();
        AwaitScoreBoard();
    }
}

// The default of a setting of the wrong type is stored by the frame that reads it, so only the first start names it.
TEST_F(DamagedFolderTest, AMistypedSettingIsNamedAtOneStartOnly) {
    EditPrefs([] { GameData::SetUndoCount(1); });
    StartGame();
    Quit();
    const std::string prefs = data.Read("prefs.json");
    data.Write("prefs.json", ReplaceAll(prefs, R"("Key_Undo_Count": 1)", R"("Key_Undo_Count": "1")"));
    ASSERT_NE(data.Read("prefs.json"), prefs);

    for (const int warnings : {1, 0}) {
        Start();
        AwaitDeal();
        EXPECT_EQ(TakeLog("Key_Undo_Count holds a value of another type"), warnings);
        // The free uses, as for a new player.
        EXPECT_EQ(GameData::UndoCount(), 3);
        Kill();
    }
}

// Something other than a file in the place of one: made from the file's content and a file outside the data folder.
struct Stranger {
    const char* name;
    std::function<void(const fs::path& place, const fs::path& outside)> make;
};

const Stranger kStrangers[] = {
    {"Link", [](const fs::path& place, const fs::path& outside) { fs::create_symlink(outside, place); }},
    {"LinkToNowhere", [](const fs::path& place, const fs::path& outside) { fs::create_symlink(outside / "x", place); }},
    {"Pipe", [](const fs::path& place, const fs::path&) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }},
    {"Folder",
     [](const fs::path& place, const fs::path&) {
         fs::create_directory(place);
         std::ofstream(place / "inside") << "inside";
     }},
};

void PrintTo(const Stranger& stranger, std::ostream* out) {
    *out << stranger.name;
}

class NotAFileTest : public DamagedFolderTest, public testing::WithParamInterface<Stranger> {};

// The game neither waits for a pipe nor writes through a link, and sets aside whatever is not a file.
TEST_P(NotAFileTest, IsSetAsideAndNothingIsWrittenElsewhere) {
    StartGame();
    const Files sound = SoundFiles();
    const Files expected = FilesAfterAStartWith(sound);
    const test::TempFolder elsewhere;
    const fs::path outside = elsewhere.Write("outside", "outside");

    std::vector<std::string> names{"events.jsonl", ".lock"};
    for (const auto& [name, content] : sound) names.push_back(name);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        QuitAndStore(sound);
        const fs::path place = data.Path() / name;
        fs::remove(place);
        GetParam().make(place, outside);
        Start();
        StepSeconds(1);
        ExpectTheOthers(name, StoredFiles(), expected);

        PlayToTheScoreBoard();
        StoredFiles();
        std::error_code error;
        EXPECT_TRUE(fs::exists(fs::symlink_status(data.Path() / (name + ".bad"), error))) << "not set aside";
        EXPECT_FALSE(fs::exists(fs::symlink_status(place, error)) && !fs::is_regular_file(fs::symlink_status(place)));
        EXPECT_EQ(elsewhere.Read("outside"), "outside");
        EXPECT_FALSE(fs::exists(outside.parent_path() / "x"));
        ExpectNoException();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest, testing::ValuesIn(kStrangers), testing::PrintToStringParamName());

}  // namespace
