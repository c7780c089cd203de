/*
 * Checks how TaskInfoManager turns the events of a game into the fields of its shared taskInfo.
 * Each test sets up a bare table, triggers an event such as a judged trick, the end of the bids or
 * the end of a round, and compares the fields that are set as one line of text. Because that text
 * names every field that is not 0 or false, a field set by mistake fails the test too. The last
 * test checks which fields survive the change to a new round or a new game.
 */
#include "progression/goals/TaskInfoManager.h"

#include "core/rules/GameConst.h"
#include "core/scoring/PointRoundInfo.h"
#include "engine/storage/JsonRecord.h"
#include "support/BareTable.h"

namespace spades {
namespace {

class TaskInfoManagerTest : public test::BareTable {
protected:
    static TaskInfoManager& Tasks() { return *TaskInfoManager::Instance(); }

    // The fields that are not 0 or false, in their stored order.
    static std::string Noted() {
        // Works on the JSON text: braces and quotes go, and the rest is split at commas. This
        // holds only while the record is flat, with numbers and flags but no lists or texts.
        std::vector<std::string> noted;
        const std::string json = WriteJson(Tasks().taskInfo);
        for (const std::string& member : Split(ReplaceAll(json.substr(1, json.size() - 2), "\"", ""), ",")) {
            // The colon belongs to the pattern, so a value such as 10 is not mistaken for 0.
            if (!member.ends_with(":0") && !member.ends_with(":false"))
                noted.push_back(ReplaceAll(member, ":true", ""));
        }
        return Join(noted, " ");
    }

    template <class Record>
    static std::string NotedOfRound(GameMode mode, const SeatResults& seats) {
        Record round;
        round.seats = seats;
        round.sides = ScoreSides(seats, mode);
        // OnRoundEnd finds CallNil as the bids would have left it. It is cleared afterwards
        // because it is input here and would otherwise appear in the expected text.
        Tasks().taskInfo = {.CallNil = seats[0].bid == 0};
        Tasks().OnRoundEnd(round);
        Tasks().taskInfo.CallNil = false;
        return Noted();
    }
};

TEST_F(TaskInfoManagerTest, Tricks) {
    // Seat 0 is the user and leads, so h14 in third place is the partner's trick: it counts for
    // the team in Part and for nobody here in Solo. In the fifth case h14 does not follow
    // diamonds, so the user's d10 wins.
    const std::tuple<GameMode, const char*, const char*> cases[] = {
        {GameMode::Part, "h2 h3 h14 h5", "TeamTrickCount:1"},
        {GameMode::Solo, "h2 h3 h14 h5", ""},
        {GameMode::Part, "h2 h14 h3 h5", ""},
        {GameMode::Part, "c14 c3 c4 c5", "TrickCount:1 TeamTrickCount:1 GetTrickCountByClub:1"},
        {GameMode::Solo, "d10 d3 h14 d5",
         "TrickCount:1 TeamTrickCount:1 GetTrickCountByDiamond:1 GetTrickCountByRank10:1"},
        {GameMode::Solo, "s14 s3 s4 d5",
         "TrickCount:1 TeamTrickCount:1 GetTrickCountBySpades:1 Has3SpadesTrick:1 TrumpSpadesCount:1"},
    };
    for (const auto& [mode, trick, noted] : cases) {
        BeginGame(mode);
        // Counts add up from trick to trick, so each case starts from an empty record.
        Tasks().InitTaskInfo();
        Lay(0, trick);
        Game().JudgeCardTrick();
        EXPECT_EQ(Noted(), noted) << trick;
    }

    Tasks().InitTaskInfo();
    // Seat 3 leads, which makes s2 the user's card. It counts for both Rank6 and Rank10, while d10
    // above counted for Rank10 alone and the 14s for neither.
    Lay(3, "c14 s2 c3 c4");
    Game().JudgeCardTrick();
    EXPECT_EQ(Noted(),
              "TrickCount:1 TeamTrickCount:1 GetTrickCountBySpades:1 GetTrickCountByRank6:1 GetTrickCountByRank10:1 "
              "Has1SpadesTrick:1 TrumpClubCount:1 GetTrickByS2");
}

TEST_F(TaskInfoManagerTest, Bids) {
    BeginGame(GameMode::Part);
    Hold(0, "s2 c2 c3 d2 d3 d4");
    Seat(2).bidNumber = 4;
    Tasks().OnBidEnd();
    // The user's bid stays 0, so TeamBidNum is the partner's 4 and CallNil is set.
    EXPECT_EQ(Noted(), "TeamBidNum:4 PlaySpadesCount:1 PlayClubCount:2 PlayDiamondCount:3 CallNil BidLess4ThisGame");

    BeginGame(GameMode::Solo);
    Hold(0, "");
    Seat(0).bidNumber = 5;
    Tasks().OnBidEnd();
    // The play counts and CallNil are replaced by the new bids. BidLess4ThisGame is still expected
    // after a bid of 5, as nothing here calls RevertForNewGame in between.
    EXPECT_EQ(Noted(), "BidNum:5 TeamBidNum:5 BidLess4ThisGame");
}

TEST_F(TaskInfoManagerTest, RoundResults) {
    // Each pair is bid and tricks, in seat order from the user. The user's 5 tricks on a bid of 3
    // make the 2 bags of the first case.
    const auto solo = [](SeatResults seats) { return NotedOfRound<SPointRoundInfo>(GameMode::Solo, seats); };
    EXPECT_EQ(solo({{{3, 5}, {0, 1}, {3, 3}, {4, 4}}}), "AllBags:2 AIBurstNil AIMissBid AIBurstNilThisGame");
    EXPECT_EQ(solo({{{0, 0}, {5, 5}, {3, 3}, {6, 5}}}), "AIMissBid HasGetNilThisGame");
    EXPECT_EQ(solo({{{4, 3}, {4, 4}, {3, 3}, {3, 3}}}), "MissBidThisGame");

    const auto team = [](SeatResults seats) { return NotedOfRound<PCPointRoundInfo>(GameMode::Part, seats); };
    // The user's 4 tricks and the partner's 1 would make up the bid of 5, yet the bid counts as
    // missed.
    EXPECT_EQ(team({{{5, 4}, {4, 4}, {0, 1}, {4, 4}}}), "MissBidThisGame PartnerBurstNilThisGame");
    EXPECT_EQ(team({{{5, 5}, {4, 4}, {0, 0}, {0, 4}}}), "AIBurstNil AIMissBid PartNerGetNil AIBurstNilThisGame");
    EXPECT_EQ(team({{{0, 1}, {4, 4}, {5, 4}, {5, 4}}}), "AIMissBid MissBidThisGame HasBurstNilThisGame");
}

TEST_F(TaskInfoManagerTest, BagFinesCountOnlyUnderTheRuleAndLastForTheGame) {
    BeginGame(GameMode::Part);
    Tasks().OnPlayerGetBag(true);
    EXPECT_EQ(Noted(), "");

    BeginGame(GameMode::Comp);
    Tasks().OnAIGetBag(true);
    // A later call with false must not take back the flag that the first call set.
    Tasks().OnAIGetBag(false);
    EXPECT_EQ(Noted(), "AIGetBagFineThisGame");
}

TEST_F(TaskInfoManagerTest, Standings) {
    // The lead is measured against the last place: 250 - 140 = 110 reaches 100, and 250 - 120
    // reaches exactly 130. In the third case the other side leads, so no lead is noted. Part fills
    // two sides and leaves the rest 0.
    const std::tuple<GameMode, std::array<int, 4>, const char*> cases[] = {
        {GameMode::Solo, {250, 240, 230, 140}, "GameEnd GameWin AllGet100 Lead100Points"},
        {GameMode::Solo, {250, 240, 230, 120}, "GameEnd GameWin AllGet100 Lead100Points Lead130Points"},
        {GameMode::Part, {200, 340}, "GameEnd AllGet100 AllGet200"},
        {GameMode::Part, {-10, -20}, "AINegative"},
    };
    for (const auto& [mode, points, noted] : cases) {
        BeginGame(mode);
        for (int side = 0; side < kSeatCount; ++side) Game().totals[side].points = points[side];
        Tasks().OnGameEnd();
        // The cases run without a reset of taskInfo, so each text also proves that the flags of
        // the case before are gone.
        EXPECT_EQ(Noted(), noted);
    }
}

TEST_F(TaskInfoManagerTest, GameFieldsOutliveARoundButNotTheGame) {
    const TaskInfo record{
        .TrickCount = 3, .BidLess4ThisGame = true, .AllBags = 4, .AIMissBid = true, .CompleteDailyCount = 1};
    Tasks().taskInfo = record;
    Tasks().RevertTaskInfo();
    EXPECT_EQ(Noted(), "BidLess4ThisGame AllBags:4");
    Tasks().RevertForNewGame();
    EXPECT_EQ(Noted(), "");

    Tasks().taskInfo = record;
    // When the game has ended, RevertTaskInfo clears the game's fields as well, without a call to
    // RevertForNewGame.
    Tasks().taskInfo.GameEnd = true;
    Tasks().RevertTaskInfo();
    EXPECT_EQ(Noted(), "");
}

}  // namespace
}  // namespace spades
