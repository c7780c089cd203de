#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/core/Resources.h"
#include "engine/render/Picture.h"
#include "framework/assets/SpriteManger.h"
#include "progression/cosmetics/CollectCardFaceManager.h"
#include "support/AutoPlayTest.h"

namespace {

using namespace engine;
using namespace spades;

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
    {"Empty", [](const std::string&) { return ""; }},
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

class DamagedFileTest : public test::AutoPlayTest, public testing::WithParamInterface<Damage> {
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
};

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
        for (const auto& [other, text] : expected) {
            if (other == name || (kGameInProgress.contains(name) && kGameInProgress.contains(other))) continue;
            EXPECT_EQ(found[other], text) << other;
        }

        PlayToTheScoreBoard();
        found = StoredFiles();
        if (GetParam().leavesUnreadable && name != GetParam().readableAnyway)
            EXPECT_TRUE(found[name + ".bad"] == damaged[name]) << "not set aside";
        for (const auto& [other, text] : sound) EXPECT_TRUE(other == name || !found.contains(other + ".bad")) << other;
        // Complaints are in order here, exceptions are not.
        for (const drive::GameEvent& line : TakeEvents("log"))
            EXPECT_NE(line.details.at("level"), "exception") << line.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, testing::ValuesIn(kDamages), testing::PrintToStringParamName());

}  // namespace
