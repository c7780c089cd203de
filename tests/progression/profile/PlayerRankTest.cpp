/*
 * Checks the player's saved figures: experience and levels, ranks and stars, and the statistics of
 * each game mode. The first tests call the pure rules with values at their limits. The others fill
 * the PlayerRank or PlayerAchievement singleton or write an XML file, load it, and compare memory,
 * log and files. For a damaged file they expect the usable part to be kept, the old file to be set
 * aside as .bad, and a sound one to take its place.
 */
#include "progression/profile/PlayerRank.h"

#include <array>
#include <functional>

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/RankManager.h"
#include "progression/profile/TitleManager.h"
#include "support/BareTable.h"

namespace spades {
namespace {

using PlayerRankTest = test::BareTable;
using StatisticsTest = test::BareTable;

void Store(const char* name, std::string_view text) {
    files::Replace(files::InDataFolder(name), text);
}

TEST_F(PlayerRankTest, LevelsBeginAtTheirThresholds) {
    // Each threshold is tested from both sides: 9 is still level 1 and 10 is level 2. kMaxExp + 1
    // must fit into an int, so kMaxExp has to stay below the largest int.
    for (const auto [exp, level] : {std::pair{9, 1}, {10, 2}, {546335, 98}, {546336, 99}, {kMaxExp + 1, 99}}) {
        EXPECT_EQ(LevelOf(exp), level) << exp;
    }
    // The pair is the experience gained within the level and the amount the level needs. Level 2
    // begins at 10 and needs 22, so level 3 begins at 32.
    EXPECT_EQ(ExpInLevel(1, 9), (ExpInfo{9, 10}));
    EXPECT_EQ(ExpInLevel(2, 10), (ExpInfo{0, 22}));
}

TEST_F(PlayerRankTest, AGameMovesTheStars) {
    struct Case {
        RankStanding before, won, lost;
    };
    // A standing is a rank and its stars. Rank 3 rises with one win and loses nothing. Rank 7
    // collects stars but cannot be left downwards. From rank 8 on, a loss without stars leads to
    // the rank below with 2 stars, one short of rising again. Rank 27 is the top and stops at 5
    // stars.
    for (const Case& c : {Case{{3, 0}, {4, 0}, {3, 0}},
                          {{7, 0}, {7, 1}, {7, 0}},
                          {{8, 0}, {8, 1}, {7, 2}},
                          {{18, 2}, {19, 0}, {18, 1}},
                          {{19, 0}, {19, 1}, {18, 2}},
                          {{27, 4}, {27, 5}, {27, 3}},
                          {{27, 5}, {27, 5}, {27, 4}}}) {
        EXPECT_EQ(AfterWin(c.before), c.won) << c.before.rank;
        EXPECT_EQ(AfterLoss(c.before), c.lost) << c.before.rank;
    }
}

TEST_F(PlayerRankTest, ARoundIsGradedByTheUsersSide) {
    using enum RoundEndType;
    struct Case {
        GameMode mode;
        SeatResult user, partner;
        RoundEndType grade;
    };
    // Solo ignores the third seat. In Part the last two cases both have 5 tricks on a bid of 5 for
    // the side, but the grade differs: a nil failed by the user gives RoundComplete, one failed by
    // the partner still gives ExcellentRound.
    for (const Case& c : {Case{GameMode::Solo, {4, 4}, {5, 0}, ExcellentRound},
                          {GameMode::Solo, {4, 5}, {}, GoodRound},
                          {GameMode::Solo, {4, 3}, {1, 2}, RoundComplete},
                          {GameMode::Solo, {0, 0}, {0, 1}, ExcellentRound},
                          {GameMode::Part, {0, 0}, {0, 1}, RoundComplete},
                          {GameMode::Part, {0, 1}, {5, 4}, RoundComplete},
                          {GameMode::Part, {5, 4}, {0, 1}, ExcellentRound}}) {
        // The partner sits at index 2, opposite the user at index 0; the other two seats are left
        // empty.
        EXPECT_EQ(GradeRound({c.user, {}, c.partner, {}}, c.mode, {}), c.grade) << c.user.bid << " " << c.user.tricks;
    }
}

TEST_F(PlayerRankTest, AClaimRaisesSeveralLevelsAndUnlocksTheHighestTitle) {
    // One award may pass many thresholds: 1032 experience has to raise ten levels in a single
    // call.
    RankManager::GetInstance().AddExp(1032);
    EXPECT_EQ(RankManager::GetInstance().levelUpCount, 10);
    EXPECT_EQ(TitleManager::GetNewTitleStr(), "Enthusiast");
    EXPECT_EQ(TitleManager::GetXLevelToNextLevel(), 4);
    EXPECT_TRUE(TitleManager::ShowRedPoint());

    // Added to the 1032 from before, this would go past the limit, so the sum must stop at kMaxExp
    // and not overflow.
    RankManager::GetInstance().AddExp(kMaxExp);
    EXPECT_EQ(PlayerRank::Get().nowExp, kMaxExp);
    EXPECT_EQ(TitleManager::GetNewTitleStr(), "Legend");
}

TEST_F(PlayerRankTest, AnyNameSurvivesWhateverTheOldFileHeld) {
    // The names are chosen to be hard for XML: nothing, only blanks, markup with a ready-made
    // entity, a character outside the basic plane, and line breaks with a control character that
    // XML 1.0 does not allow.
    for (const std::string name : {"", "  ", " <a>&amp; \"]]>", "名前🂡", "a\r\n\tb\x01"}) {
        // Broken text lies in place before the save, so saving must not depend on being able to
        // read the old file.
        Store("/RankData.xml", "<RankData/");
        PlayerRank::Get().name = name;
        PlayerRank::RankSave();
        // Without another name in memory, a load that did nothing would pass.
        PlayerRank::Get().name = "other";
        PlayerRank::RankLoad();
        EXPECT_EQ(PlayerRank::Get().name, name);
    }
}

// A level, experience, rank or stars that the game cannot reach is damage. The level goes with the experience and the
// stars with the rank, so each pair stays or goes together; the name stays in any case.
TEST_F(PlayerRankTest, FiguresOutOfReachAreSetAside) {
    struct Case {
        std::array<int, 4> stored;
        // Empty when the file is sound.
        std::string why;
        // Level, experience, rank, stars.
        std::array<int, 4> loaded;
    };
    // Level 1 with 5000 experience is sound but level 5 with 116 is not: a level may lag behind
    // its experience, yet not run ahead of it. In the same way 3 stars are damage at rank 9,
    // because the third star would have raised the rank.
    const Case cases[] = {
        {{99, 600000, 27, 5}, "", {99, 600000, 27, 5}},
        // The next award catches the level up.
        {{1, 5000, 9, 2}, "", {1, 5000, 9, 2}},
        {{0, 0, 9, 2}, "PlayerLvl is 0, below 1", {1, 0, 0, 0}},
        {{100, 600000, 9, 2}, "PlayerLvl is 100, above 99", {1, 0, 0, 0}},
        {{1, -1, 9, 2}, "PlayerNowExp is -1, below 0", {1, 0, 0, 0}},
        {{99, 2147483647, 9, 2}, "PlayerNowExp is 2147483647, above 2147483646", {1, 0, 0, 0}},
        {{5, 116, 9, 2}, "PlayerLvl is 5, above the level of 116 experience (4)", {1, 0, 0, 0}},
        {{3, 70, -1, 0}, "PlayerRank is -1, below 0", {3, 70, 0, 0}},
        {{3, 70, 28, 0}, "PlayerRank is 28, above 27", {3, 70, 0, 0}},
        {{3, 70, 9, -1}, "PlayerStars is -1, below 0", {3, 70, 0, 0}},
        {{3, 70, 9, 4}, "PlayerStars is 4, above 3", {3, 70, 0, 0}},
        {{3, 70, 9, 3}, "PlayerStars is 3, at which rank 9 would have risen", {3, 70, 0, 0}},
        {{3, 70, 0, 1}, "PlayerStars is 1, at which rank 0 would have risen", {3, 70, 0, 0}},
    };
    for (const auto& [stored, why, loaded] : cases) {
        const auto [level, exp, rank, stars] = stored;
        SCOPED_TRACE(why);
        const std::string file = Format(
            "<RankData><PlayerName>Ann</PlayerName><PlayerLvl>{0}</PlayerLvl><PlayerNowExp>{1}</PlayerNowExp>"
            "<PlayerRank>{2}</PlayerRank><PlayerStars>{3}</PlayerStars></RankData>",
            level, exp, rank, stars);
        data.Write("RankData.xml", file);
        // Clears what the case before left in memory, so that the name and the figures can only
        // come from the file.
        PlayerRank::Get() = {};
        PlayerRank::RankLoad();
        // A reference to the shared object, not a copy, so the check after the second load sees
        // the newly loaded values.
        const PlayerRank& player = PlayerRank::Get();
        EXPECT_EQ(player.name, "Ann");
        EXPECT_EQ((std::array{player.lelvel, player.nowExp, player.rank, player.stars}), loaded);
        if (why.empty()) continue;
        EXPECT_EQ(TakeLog("RankData.xml cannot be read: " + why), 1);
        EXPECT_EQ(data.Read("RankData.xml.bad"), file);
        // What took its place is sound.
        PlayerRank::RankLoad();
        // Loading again shows that the replacement on disk gives the same figures, with the
        // damaged pair at its defaults and the other pair as stored.
        EXPECT_EQ((std::array{player.lelvel, player.nowExp, player.rank, player.stars}), loaded);
    }
}

TEST_F(StatisticsTest, RoundsAndGamesAreCounted) {
    ModeStatistics s;
    // Only exact bids count as met. Here the user takes 5 on a bid of 4 and does not meet it, but
    // the side has 7 of 7 and does. In the next round 13 of 13 is met and a shutout, while the
    // side falls one short of 14. The last is a failed nil.
    s.CountRound({{{4, 5}, {}, {3, 2}}}, GameMode::Part);
    s.CountRound({{{13, 13}, {}, {1, 0}}}, GameMode::Part);
    s.CountRound({{{0, 1}, {}, {0, 0}}}, GameMode::Part);
    // The string keeps the newest game at its end, so the first two of the seven games drop out of
    // lastFiveGames. The longest streak is the two wins in the middle, and the last win starts a
    // new one.
    for (const char game : std::string_view("WLWWLLW")) s.CountGame(game == 'W');
    EXPECT_EQ(s, (ModeStatistics{.lastFiveGames = "WWLLW",
                                 .totalGamesCounts = 7,
                                 .winGamesCounts = 4,
                                 .curWinStreak = 1,
                                 .longestWinStreak = 2,
                                 .totalRoundsCounts = 3,
                                 .bidsMeets = 1,
                                 .teamBidsMeets = 1,
                                 .totalNilCounts = 1,
                                 .shurouts = 1}));
}

TEST_F(StatisticsTest, ADamagedFileLeavesTheOthersAlone) {
    PlayerAchievement& all = PlayerAchievement::GetInstance();
    const ModeStatistics stored{.lastFiveGames = "LW",
                                .totalGamesCounts = 2,
                                .totalRoundsCounts = 9,
                                .teamBidsMeets = 5,
                                .averageScore = 1234567};
    all.Of(GameMode::Comp) = stored;
    all.Save(GameMode::Comp);
    // Empties the record in memory, so that the comparison below proves that it was read from the
    // file.
    all.Of(GameMode::Comp) = {};
    // Both elements have the same name, so values are found by their place. The first is a good
    // lastFiveGames; the second should be a number and is not.
    Store("/SoloData.xml", "<SoloData><a>WL</a><a>many</a></SoloData>");

    all.LoadData();
    EXPECT_EQ(all.Of(GameMode::Comp), stored);
    // What was read before the damage is kept, and the fields from there on have their defaults.
    EXPECT_EQ(all.Of(GameMode::Solo), ModeStatistics{.lastFiveGames = "WL"});
    EXPECT_TRUE(files::Exists(files::InDataFolder("/SoloData.xml.bad")));
    EXPECT_EQ(TakeLog("SoloData.xml cannot be read: "), 1);
    EXPECT_TRUE(files::Read(files::InDataFolder("/SoloData.xml"))->find("<HigeScore>-150<") != std::string::npos);
}

// A count or streak below zero, or counts that cannot all be true, are damage; scores below zero are not. What takes
// the damaged file's place is sound.
TEST_F(StatisticsTest, ImpossibleCountsAreSetAside) {
    // Each limit holds here: 2 wins in 3 games, 9 met bids and 3 nils in 20 rounds, 2 nils
    // achieved of 3, and 1 shutout among 9 met bids. Each damaged case then breaks just one rule,
    // so the logged reason is certain.
    const ModeStatistics sound{.lastFiveGames = "WLW",
                               .totalGamesCounts = 3,
                               .winGamesCounts = 2,
                               .curWinStreak = 1,
                               .longestWinStreak = 1,
                               .mostRounds = 8,
                               .totalRoundsCounts = 20,
                               .bidsMeets = 9,
                               .totalNilCounts = 3,
                               .nilAchieveCounts = 2,
                               .shurouts = 1,
                               .highScore = 130,
                               .averageScore = 410};
    struct Case {
        GameMode mode;
        std::function<void(ModeStatistics&)> edit;
        // Empty when the file is sound.
        std::string why;
    };
    const Case cases[] = {
        {GameMode::Solo, [](ModeStatistics&) {}, ""},
        {GameMode::Part,
         [](ModeStatistics& s) {
             s.teamBidsMeets = 11;
             s.highScore = -60;
             s.averageScore = -900;
         },
         ""},
        // Years of play.
        {GameMode::Comp,
         [](ModeStatistics& s) {
             s.totalRoundsCounts = 5'000'000;
             s.mostRounds = 400;
         },
         ""},
        {GameMode::Solo, [](ModeStatistics& s) { s.curWinStreak = -1; }, "CurWinStreak is -1"},
        {GameMode::Solo, [](ModeStatistics& s) { s.totalRoundsCounts = -1; }, "STotalRoundsCounts is -1"},
        {GameMode::Part, [](ModeStatistics& s) { s.teamBidsMeets = -1; }, "TeamBidsMeets is -1"},
        {GameMode::Comp, [](ModeStatistics& s) { s.mostRounds = -3; }, "MostRounds is -3"},
        {GameMode::Comp, [](ModeStatistics& s) { s.shurouts = -1; }, "shurouts is -1"},
        {GameMode::Solo, [](ModeStatistics& s) { s.winGamesCounts = 4; },
         "SWinGamesCounts is 4, more than STotalGamesCounts (3)"},
        {GameMode::Solo, [](ModeStatistics& s) { s.curWinStreak = 2; },
         "CurWinStreak is 2, more than LongestWinStreak (1)"},
        {GameMode::Part, [](ModeStatistics& s) { s.bidsMeets = 18; },
         "PTotalNilCounts + PBidsMeets is 21, more than PTotalRoundsCounts (20)"},
        {GameMode::Comp, [](ModeStatistics& s) { s.nilAchieveCounts = 4; },
         "CNilAchieveCounts is 4, more than CTotalNilCounts (3)"},
        {GameMode::Comp, [](ModeStatistics& s) { s.shurouts = 10; }, "shurouts is 10, more than CBidsMeets (9)"},
    };
    PlayerAchievement& all = PlayerAchievement::GetInstance();
    for (const auto& [mode, edit, why] : cases) {
        SCOPED_TRACE(why);
        ModeStatistics stored = sound;
        // The impossible figures are saved through the normal path, so the check under test is the
        // one made on loading.
        edit(stored);
        all.Of(mode) = stored;
        all.Save(mode);
        files::Flush();
        all.Of(mode) = {};
        all.LoadData();
        if (why.empty()) {
            EXPECT_EQ(all.Of(mode), stored);
            continue;
        }
        // The mode serves as index, so the names must stand in the order of the GameMode values.
        const std::string name = std::array{"SoloData.xml", "PartData.xml", "CompData.xml"}[static_cast<int>(mode)];
        EXPECT_EQ(TakeLog(Format("{0} cannot be read: {1}", name, why)), 1);
        EXPECT_TRUE(files::Exists(files::InDataFolder(name + ".bad")));
        // A copy, because the next load overwrites the record. If the replacement file were
        // damaged too, the second load could give other figures.
        const ModeStatistics loaded = all.Of(mode);
        all.LoadData();
        EXPECT_EQ(all.Of(mode), loaded);
    }
}

}  // namespace
}  // namespace spades
