/*
 * Checks how settings and game rules are loaded, defaulted, stored and frozen for a game.
 * LoadSetting reads the setting file and three rule files by element position, fills gaps with
 * defaults and writes the files back. SetRuleThisGame then fixes the rules of the current mode in
 * GameConstThisGame, so that later changes to GameConst wait for the next freezing. Store and
 * Stored treat such a file as one line of words, which lets a test compare it whole. The last
 * tests cover single flags, counts and numbers kept by GameData.
 */
#include "core/rules/GameConst.h"

#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Xml.h"
#include "services/experiments/GameThemeStrategy.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

class GameConstTest : public test::EngineTest {
protected:
    // The elements' names are left meaningless: only their positions count.
    void Store(const std::string& name, std::string_view texts) {
        XmlElement root{name};
        for (const std::string& text : Words(texts)) root.Add("x", text);
        data.Write(name + ".xml", root.Write(XmlDeclaration::Without));
    }

    // part picks what is listed of each child: its text, or its name where the order of the
    // elements is checked.
    std::string Stored(const std::string& name, std::string XmlElement::*part = &XmlElement::text) {
        std::vector<std::string> words;
        for (const XmlElement& child : XmlElement::Parse(data.Read(name + ".xml"), name).children) {
            words.push_back(child.*part);
        }
        return Join(words, " ");
    }
};

TEST_F(GameConstTest, AFirstStartWritesTheFourFiles) {
    GameConst::LoadSetting();

    EXPECT_TRUE(data.Read("GameSetting.xml").starts_with("<GameSetting>\n"));
    EXPECT_EQ(Stored("GameSetting", &XmlElement::name),
              "gameMode GameSpeed soundsOpen orientation isLeftHandModel gameThemeIndex CardFaceIndex cardBackIndex "
              "showSuit BidTip");
    EXPECT_EQ(Stored("GameSetting"), "P False True 0 False 0 0 0 False False");
    EXPECT_EQ(Stored("SoloGameRule", &XmlElement::name),
              "gameRule isHighDifficulty bigGoalPartner bagPenaltyOpen canBlindNil bigNilBonus MercyRule");
    EXPECT_EQ(Stored("SoloGameRule"), "N False False False False False False");
    EXPECT_EQ(Stored("PartnerGameRule"), "N False False False False False False");
    EXPECT_EQ(Stored("CompetitionGameRule"), "N True True True True True True");
}

TEST_F(GameConstTest, ReadsByPositionAndAppliesSpeedAndSound) {
    // Case does not matter when reading, but True and False are written back. Theme 3 comes back
    // as 2, while the orientation 7 is kept as it is.
    Store("GameSetting", "S true FALSE 7 True 3 4 5 True True");
    Store("SoloGameRule", "n True False True False False False");
    GameConst::LoadSetting();

    EXPECT_EQ(Stored("GameSetting"), "S True False 7 True 2 4 5 True True");
    // The array has an order of its own: the True values at file positions 1 and 3, counted from
    // 0, appear at indices 2 and 5.
    EXPECT_EQ(GameConst::GetRuleArray(GameMode::Solo), (RuleArray{false, false, true, false, false, true, false}));
    // GameSpeed True sets the time scale to 3, and soundsOpen False mutes the volume.
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_EQ(Audio::Volume(), 0);
}

TEST_F(GameConstTest, OlderFilesGrowWithEachSave) {
    Store("GameSetting", "C False True 0 False");
    Store("CompetitionGameRule", "N False False False False False");
    GameConst::LoadSetting();
    // The five elements have grown to nine; BidTip is still lacking and comes with the next save.
    EXPECT_EQ(Stored("GameSetting"), "C False True 0 False 0 0 0 False");
    EXPECT_EQ(Stored("CompetitionGameRule"), "N False False False False False True");

    // The save that appends BidTip still leaves the card back at 0; the save after it stores the
    // 6.
    GameConst::Get().cardBackIndex = 6;
    GameConst::SaveGameSetting();
    EXPECT_EQ(Stored("GameSetting"), "C False True 0 False 0 0 0 False False");
    GameConst::SaveGameSetting();
    EXPECT_EQ(Stored("GameSetting"), "C False True 0 False 0 0 6 False False");
}

TEST_F(GameConstTest, EachFileFallsBackOnItsOwn) {
    // The orientation is no number. The mode, speed and sound before it are kept, and everything
    // from there on goes back to its default.
    Store("GameSetting", "S True True sideways True 1 1 1 True True");
    data.Write("PartnerGameRule.xml", "<PartnerGameRule><x>");
    Store("CompetitionGameRule", "N False True False True False False");
    GameConst::LoadSetting();

    EXPECT_EQ(Stored("GameSetting"), "S True True 0 False 0 0 0 False False");
    EXPECT_EQ(Time::Scale(), 3);
    EXPECT_EQ(Stored("SoloGameRule"), "N False False False False False False");
    EXPECT_EQ(Stored("PartnerGameRule"), "N False False False False False False");
    // The unreadable file is kept under another name with its content unchanged, and defaults take
    // its place.
    EXPECT_EQ(data.Read("PartnerGameRule.xml.bad"), "<PartnerGameRule><x>");
    EXPECT_EQ(Stored("CompetitionGameRule"), "N False True False True False False");
    EXPECT_EQ(TakeLog("GameSetting.xml cannot be read: "), 1);
    EXPECT_EQ(TakeLog("PartnerGameRule.xml cannot be read: "), 1);
    TakeLog(".bad");
}

TEST_F(GameConstTest, TheAlternativeSetStartsWithItsOwnCardsAndKeepsACustomBackground) {
    // This has to be set before LoadSetting, which picks the default card face and back by it: 2
    // instead of 0.
    GameThemeStrategy::Get().isNewThemeUser = true;
    GameConst::LoadSetting();
    EXPECT_EQ(Stored("GameSetting"), "P False True 0 False 0 2 2 False False");

    // In the standard set a stored theme 3 is lowered to 2; here it stays.
    Store("GameSetting", "P False True 0 False 3 2 2 False False");
    GameConst::LoadSetting();
    EXPECT_EQ(GameConst::Get().gameThemeIndex, GameConst::kCustomTheme);
}

TEST_F(GameConstTest, GoalsAndFloors) {
    // Both solo rows give 120 and -50. In the other alternative rows the floor follows the mercy
    // flag and not the goal: 250 goes with -200 as well as with -100. In the standard rows 250
    // goes with -100 and 500 with -200, and competition plays to 500 there even without the big
    // goal.
    const struct {
        GameMode mode;
        bool alternative, bigGoal, mercy;
        int goal, floor;
    } cases[] = {
        {GameMode::Solo, false, true, true, 120, -50},    {GameMode::Solo, true, true, true, 120, -50},
        {GameMode::Part, false, false, true, 250, -100},  {GameMode::Part, false, true, false, 500, -200},
        {GameMode::Part, true, false, true, 250, -200},   {GameMode::Part, true, true, false, 500, -100},
        {GameMode::Comp, false, false, false, 500, -200}, {GameMode::Comp, true, false, false, 250, -100},
        {GameMode::Comp, true, true, true, 500, -200},
    };
    for (const auto& c : cases) {
        GameThemeStrategy::Get().isNewThemeUser = c.alternative;
        GameConst::Get().gameMode = c.mode;
        GameConst::SetBigGoal(c.mode, c.bigGoal);
        GameConst::SetMercyRule(c.mode, c.mercy);
        GameConstThisGame::SetRuleThisGame();
        EXPECT_EQ(std::pair(GameConstThisGame::Goal(), GameConstThisGame::Floor()), std::pair(c.goal, c.floor))
            << "case " << &c - cases;
    }
}

TEST_F(GameConstTest, AGameKeepsItsRulesUntilTheNextFreezing) {
    const auto frozen = [] {
        const GameConstThisGame& game = GameConstThisGame::Get();
        return std::tuple(game.nilBonus, game.bagPenaltyPoint, game.aiTpye, GameConstThisGame::GetCanBlindNil());
    };
    GameConstThisGame::SetRuleThisGame();
    GameConst::Get().gameMode = GameMode::Comp;
    GameConst::SetCanBlindNil(GameMode::Part, true);
    EXPECT_EQ(frozen(), std::tuple(50, 0, AiTpye::Junior, false));

    GameConstThisGame::SetRuleThisGame();
    // All four values are the competition defaults, including blind nil, which was set above for
    // partners only.
    EXPECT_EQ(frozen(), std::tuple(100, -100, AiTpye::Senior, true));
}

TEST_F(GameConstTest, AStartResumesAGameInProgressWithTheRulesStoredWhenItBegan) {
    GameConst::LoadSetting();
    const std::string begun = data.Read("RuleThisGame.xml");
    EXPECT_EQ(Stored("RuleThisGame", &XmlElement::name), "SoloGameRule PartnerGameRule CompetitionGameRule");
    EXPECT_EQ(XmlElement::Parse(begun).At(2), XmlElement::Parse(data.Read("CompetitionGameRule.xml")));
    // From here on the stored game says 50 and the settings say 100, so nilBonus tells which of
    // them a start has used.
    GameConst::SetBigNilBonus(GameMode::Part, true);
    GameConst::SaveAllGameRule();

    const auto replace = [&](std::string_view from, std::string_view to) { return ReplaceAll(begun, from, to); };
    // In turn: resumed, round over, no file, a file cut in half, a word that is no boolean, a
    // missing element and a renamed one. Unlike the settings files, this one must be complete and
    // rightly named, and a bad part in any mode's rules rejects it whole.
    const struct {
        bool inProgress;
        std::optional<std::string> stored;
        int nilBonus;
        bool setAside;
    } cases[] = {
        {true, begun, 50, false},
        {false, begun, 100, false},
        // As a data folder from before these were stored.
        {true, std::nullopt, 100, false},
        {true, begun.substr(0, begun.size() / 2), 100, true},
        {true, replace("<bigNilBonus>False", "<bigNilBonus>Maybe"), 100, true},
        {true, replace("<MercyRule>True</MercyRule>", ""), 100, true},
        {true, replace("SoloGameRule>", "Solo>"), 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        GameData::SetInt(GameData::isRoundOverKey, c.inProgress ? 0 : 1);
        // Clears what the previous case froze, so that the case without a stored file really
        // starts without one.
        std::filesystem::remove(data.Path() / "RuleThisGame.xml");
        if (c.stored) data.Write("RuleThisGame.xml", *c.stored);
        GameConst::LoadSetting();

        EXPECT_EQ(GameConstThisGame::Get().nilBonus, c.nilBonus);
        EXPECT_TRUE(GameConst::GetBigNilBonus(GameMode::Part));
        EXPECT_EQ(std::filesystem::exists(data.Path() / "RuleThisGame.xml.bad"), c.setAside);
        EXPECT_EQ(TakeLog("RuleThisGame.xml cannot be read: "), c.setAside ? 1 : 0);
        std::filesystem::remove(data.Path() / "RuleThisGame.xml.bad");
        // Frozen anew, they are stored for the next start.
        EXPECT_EQ(data.Read("RuleThisGame.xml") == begun, c.nilBonus == 50);
    }
}

TEST_F(GameConstTest, TwoFlagsAreStoredNegatedAndAtOnce) {
    GameData::SetIsPlayingLastGame(true);
    GameData::SetCanShowShuffleAd(false);
    EXPECT_NE(data.Read("prefs.json").find("CanShowShuffleAd_Key_0"), std::string::npos);
    // The keys hold the opposite of the argument: true is stored as 0 and false as 1. The default
    // of -1 would give away a missing key.
    EXPECT_EQ(GameData::GetInt("IsThisTurnOver_Key_0", -1), 0);
    EXPECT_EQ(GameData::GetInt("CanShowShuffleAd_Key_0", -1), 1);
}

TEST_F(GameConstTest, LoadingAnUnsetFlagDoesNotStoreIt) {
    // The mere presence of this key would count as set.
    GameData::SetHasClickRuleInfoBtn(false);
    EXPECT_FALSE(GameData::HasKey("hasClickRuleInfoBtnKey"));
    GameData::SetHasClickRuleInfoBtn(true);
    EXPECT_TRUE(GameData::HasKey("hasClickRuleInfoBtnKey"));
}

TEST_F(GameConstTest, EachRuleSetterWritesItsOwnRuleOfItsOwnModeOnly) {
    using Setter = void (*)(GameMode, bool);
    const std::pair<Setter, RuleSlot> setters[] = {
        {GameConst::SetBigGoal, kBigGoal},      {GameConst::SetbagPenaltyOpen, kBagPenalty},
        {GameConst::SetCanBlindNil, kBlindNil}, {GameConst::SetBigNilBonus, kBigNilBonus},
        {GameConst::SetAILevel, kSeniorAi},     {GameConst::SetMercyRule, kMercyRule},
    };
    for (const auto& [set, slot] : setters) {
        const auto all = [] {
            return std::array{GameConst::GetRuleArray(GameMode::Solo), GameConst::GetRuleArray(GameMode::Part),
                              GameConst::GetRuleArray(GameMode::Comp)};
        };
        // Flipping the current value makes each change visible, whatever the default was.
        auto expected = all();
        set(GameMode::Comp, !expected[2][slot]);
        expected[2][slot] = !expected[2][slot];
        EXPECT_EQ(all(), expected) << "slot " << slot;
        set(static_cast<GameMode>(7), !expected[1][slot]);
        // A mode outside the enumeration changes nothing. The value offered is the opposite of the
        // partner one, so falling back on partners would show.
        EXPECT_EQ(all(), expected) << "slot " << slot;
    }
    GameConst::SetbagPenaltyOpen(GameMode::Solo, true);
    EXPECT_TRUE(GameConst::GetbagPenaltyOpen(GameMode::Solo));
}

TEST_F(GameConstTest, TheStoredBagCountAndLongNumbersReadBackAsWritten) {
    GameData::SetBagPenalizeCount(7);
    // The stored 7 counts only when the frozen rules have the bag penalty. The pass without it
    // comes first and must leave the 7 in place for the second.
    for (const bool bags : {false, true}) {
        GameConst::Get().gameMode = GameMode::Part;
        GameConst::SetbagPenaltyOpen(GameMode::Part, bags);
        GameConstThisGame::SetRuleThisGame();
        EXPECT_EQ(GameData::BagPenalizeCount(), bags ? 7 : 0);
    }

    EXPECT_EQ(GameData::GetLong("long", -3), -3);
    // 1 << 40 does not fit in 32 bits, so it would not survive a narrower type on the way.
    for (const std::int64_t value : {std::int64_t{0}, std::int64_t{-42}, std::int64_t{1} << 40}) {
        GameData::SetLong("long", value);
        EXPECT_EQ(GameData::GetLong("long", -3), value);
    }
    GameData::SetString("long", "twelve");
    // A text that is no number throws; the default is for a missing key.
    EXPECT_ANY_THROW(GameData::GetLong("long", 0));
}

}  // namespace
}  // namespace spades
