/*
 * Follows the language from its choice at the first start, through looking up texts by key, to the
 * event that refreshes what is on screen. The fixture writes its own tables before the service is
 * first used, because the first call to Instance() loads them and makes the choice. Preferences
 * and the simulated locale feed that choice, and the result is stored again. Most faults are
 * logged and answered with a fallback, so the tests take those messages out of the log.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/text/TextLanguage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/SpriteManger.h"
#include "framework/l10n/LanguageService.h"
#include "platform/recording/SimulatedDevice.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

// English and German of its own, so that the game's tables do not matter.
class LanguageServiceTest : public test::EngineTest {
protected:
    LanguageServiceTest() {
        std::string config = R"({"0": "one", "1": "two")";
        // Every other language index points to the English folder, so each one has a table to
        // load.
        for (int i = 2; i < kLanguageCount; ++i) config += Format(R"(, "{0}": "one")", i);
        assets.Write("LocalizationConfig.json", config + "}");
        assets.Write("Localization/one/A.json", R"({"Hi": "Hello {0}", "Go": "go", "Picture_PLAY": "PLAY"})");
        // Must stay out of the lookup: "Go" is never "stale", and asking for this table by name
        // finds nothing.
        assets.Write("Localization/one/A_old.json", R"({"Go": "stale"})");
        assets.Write("Localization/two/A.json", R"({"Go": "üben", "Picture_PLAY": "JETZT GLEICH WEITERSPIELEN"})");
    }
};

TEST_F(LanguageServiceTest, ChoosesTheLanguageOfTheFirstStartAndKeepsIt) {
    using enum LanguageType;
    // The first two columns are what the device reports, the next two one stored preference. A
    // stored language within range wins over the device, one out of range gives English, and so
    // does the mark of an earlier player. "Other" stands for having nothing relevant stored.
    const struct {
        const char* locale;
        const char* network;
        const char* key;
        int value;
        LanguageType expected;
    } cases[]{
        {"de_DE", "de", "Other", 0, DE},
        {"zh_TW", "tw", "Other", 0, ZHT},
        {"zh_CN", "cn", "Other", 0, ZH},
        {"ja_JP", "jp", "Other", 0, EN},
        {"ko_KR", "BD", "Other", 0, BD},
        {"ko_KR", "", "Other", 0, EN},
        {"de_DE", "de", "IsNewPlayer_Spades", 1, EN},
        {"de_DE", "de", "Language_Spades", 12, JP},
        {"de_DE", "de", "Language_Spades", kLanguageCount, EN},
        {"de_DE", "de", "Language_Spades", -1, EN},
    };
    for (const auto& c : cases) {
        // Gives each row a new service, which must not be asked for before the row's preferences
        // and locale are set.
        Restart();
        // Removes the language that the previous row stored, which would otherwise decide this
        // one.
        Prefs::DeleteAll();
        Prefs::SetInt(c.key, c.value);
        platform::SimulatedDevice::Get().locale = platform::Locale::Parse(c.locale);
        platform::SimulatedDevice::Get().networkCountry = c.network;
        EXPECT_TRUE(LanguageService::Instance().IsLanguage(c.expected)) << c.locale << ' ' << c.key << ' ' << c.value;
        // The outcome is stored even when it is a fallback, so an invalid number does not survive.
        EXPECT_EQ(Prefs::GetInt("Language_Spades", -1), static_cast<int>(c.expected));
    }
}

TEST_F(LanguageServiceTest, TheFirstTableWinsAndAMissingKeyFallsBack) {
    assets.Write("Localization/one/B.json", R"({"Go": "second"})");
    const LanguageService& service = LanguageService::Instance();
    EXPECT_EQ(TakeLog("Duplicate string : B : Go"), 1);
    EXPECT_EQ(Tr("Go"), "go");
    EXPECT_EQ(Tr("Hi", "you"), "Hello you");
    // Asking for the table by name still reaches the text that lost to A.json in the general
    // lookup.
    EXPECT_EQ(service.GetFromFile("B", "Go", "?"), "second");
    EXPECT_EQ(Tr("X"), "Not Found");
    EXPECT_EQ(service.GetFromFile("A_old", "Go", "?"), "?");
    EXPECT_EQ(TakeLog("Localization Key Not Found one : X ") + TakeLog("Localization File Not Found : A_old"), 2);
}

TEST_F(LanguageServiceTest, AChangeRewritesLiveTextsAndPictures) {
    const Handle<Node> root = InstantiateText(R"(<Node name="root">
        <Node name="label"><Text/><LanguageText Key="Go" isToUpper="true"/></Node>
        <Node name="picture"><Image/><LanguageImage name="PLAY"/></Node>
        <Node name="english"><DictionaryActive/></Node></Node>)");
    Step();
    EXPECT_EQ(root->GetInChildren<Text>()->Get(), "GO");
    const Vec2 englishSize = root->Find("picture")->Size();

    // The picture table is switched before the language, so the German picture is there when the
    // change reaches LanguageImage.
    SpriteManger::ReLoadLanguageDic(1);
    LanguageService::Instance().SetCurrentLanguage(1);
    // Upper case has to cover letters beyond ASCII too.
    EXPECT_EQ(root->GetInChildren<Text>()->Get(), "ÜBEN");
    // DictionaryActive hides its node by a scale of 0 when the language is not English.
    EXPECT_EQ(root->Find("english")->Scale(), Vec3(0));
    EXPECT_EQ(TextLanguage(), "de");
    const Sprite picture = root->GetInChildren<Image>()->GetSprite();
    EXPECT_EQ(picture.Name(), "PLAY_1");
    EXPECT_GT(picture.Size().x, englishSize.x);
    // The longer German words widen the picture, but no further than 320.
    EXPECT_LE(picture.Size().x, 320);
}

TEST_F(LanguageServiceTest, NoEventForTheSameLanguageOrABrokenTable) {
    // One key twice in a table makes that table unusable.
    assets.Write("Localization/two/B.json", R"({"Twice": "a", "Twice": "b"})");
    LanguageService& service = LanguageService::Instance();
    // Any event at all fails the test.
    service.ChangeLanguageEvent.Subscribe([] { ADD_FAILURE(); });
    service.SetCurrentLanguage(0);
    service.SetCurrentLanguage(1);
    EXPECT_EQ(TakeLog("'Twice' twice"), 1);
    // The texts of the intact A.json are in use although the change raised no event.
    EXPECT_EQ(Tr("Go"), "üben");
}

}  // namespace
}  // namespace spades
