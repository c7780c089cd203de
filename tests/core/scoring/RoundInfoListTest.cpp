/*
 * Checks how the round records are written to disk and how a stored game is rebuilt from them.
 * There is one list for partners and one for solo play, and the game mode decides which is read.
 * Loading takes the last record of that list, adds its round to the totals stored from before it,
 * and hands the results to the controller and the finish manager. A file that cannot give sensible
 * totals ends the stored game and is set aside.
 */
#include "core/scoring/RoundInfoList.h"

#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "support/EngineTest.h"

namespace spades {
namespace {

constexpr const char* kFile = "RoundInfo.json";

class RoundInfoListTest : public test::EngineTest {
protected:
    // Starts again in the middle of a game, with the big nil bonus and the bag penalty.
    void Load(GameMode mode, std::string_view text) {
        // The order matters: the restart comes first, and the mode, bonus and penalty must be in
        // place before LoadRoundInfo, which needs them to choose the list and work out the totals.
        Restart();
        data.Write(kFile, text);
        GameConstThisGame::Get().gameMode = mode;
        GameConstThisGame::Get().nilBonus = 100;
        GameConstThisGame::Get().bagPenaltyPoint = -100;
        GameData::SetInt(GameData::isRoundOverKey, 0);
        // Set to true so that a refused file can be seen to clear it.
        GameData::SetIsPlayingLastGame(true);
        RoundInfoList::GetInstance().LoadRoundInfo();
    }

    // Asks for the controller at each call, so no reference is held across the restart in Load.
    static const SideTotals& Totals() { return GameController::GetInstance().totals; }
};

TEST_F(RoundInfoListTest, TheFileHoldsEveryFieldInOrder) {
    // Every number is different, so a swapped field shows up in the text. A seat holds bid, tricks
    // and blind nil; a side holds bags, nil count and points.
    const PointRoundInfo record{7,
                                {{{1, 2, true}, {3, 4}, {5, 6}, {7, 8}}},
                                {{{10, 11, 12}, {20, 21, 22}, {30, 31, 32}, {40, 41, 42}}},
                                {{{13, 14}, {23, 24}, {33, 34}, {43, 44}}}};
    RoundInfoList& list = RoundInfoList::GetInstance();
    list.PCeachRoundInfos.push_back({record});
    list.SeachRoundInfos.push_back({record});
    list.SaveRoundInfo();

    const std::string seats =
        R"({"roundId":7,"player0GetTrick":2,"player1GetTrick":4,"player2GetTrick":6,"player3GetTrick":8,)"
        R"("player0BidNum":1,"player1BidNum":3,"player2BidNum":5,"player3BidNum":7,)";
    // The same record is written in two shapes: the partner list leaves out sides c and d, and the
    // solo list leaves out the blind nil flags.
    EXPECT_EQ(data.Read(kFile),
              R"({"PCeachRoundInfos":[)" + seats +
                  R"("aTeamBags":10,"bTeamBags":20,"aTeamBonus":11,"bTeamBonus":21,"aTeamPoints":12,"bTeamPoints":22,)"
                  R"("nowATeamLastBags":13,"nowBTeamLastBags":23,"nowATeamLastPoints":14,"nowBTeamLastPoints":24,)"
                  R"("isPlayer0BlindNil":true,"isPlayer1BlindNil":false,"isPlayer2BlindNil":false,)"
                  R"("isPlayer3BlindNil":false}],"SeachRoundInfos":[)" +
                  seats +
                  R"("aTeamBags":10,"bTeamBags":20,"cTeamBags":30,"dTeamBags":40,)"
                  R"("aTeamBonus":11,"bTeamBonus":21,"cTeamBonus":31,"dTeamBonus":41,)"
                  R"("aTeamPoints":12,"bTeamPoints":22,"cTeamPoints":32,"dTeamPoints":42,)"
                  R"("nowATeamLastBags":13,"nowBTeamLastBags":23,"nowCTeamLastBags":33,"nowDTeamLastBags":43,)"
                  R"("nowATeamLastPoints":14,"nowBTeamLastPoints":24,"nowCTeamLastPoints":34,)"
                  R"("nowDTeamLastPoints":44}]})");
}

TEST_F(RoundInfoListTest, TheLastRecordGivesTheTotalsBack) {
    Load(GameMode::Part, R"({"PCeachRoundInfos":[{},{"nowATeamLastBags":9,"aTeamBags":3,"aTeamPoints":33,
        "nowATeamLastPoints":100,"bTeamBonus":-2,"bTeamPoints":40,"nowBTeamLastPoints":5,"unknown":1}]})");
    // Side a has 9 + 3 = 12 bags and passes the tenth, so its points are 100 + 33 - 100 = 33. Side
    // b made two nils, counted as -2, which gives 5 + 40 + 200 = 245.
    EXPECT_EQ(Totals(), (SideTotals{{{12, 33}, {0, 245}}}));
    EXPECT_EQ(FinishGameManger::Get().roundId, 2);

    Load(GameMode::Solo, R"({"PCeachRoundInfos":[{},{}],"SeachRoundInfos":[{"nowDTeamLastBags":25,"dTeamBags":3}]})");
    // Of the 25 earlier bags only the last digit counts, so 5 + 3 = 8.
    EXPECT_EQ(Totals()[3], (SideTotal{8, 0}));
    // One solo record gives round 1, although the partner list holds two.
    EXPECT_EQ(FinishGameManger::Get().roundId, 1);
}

TEST_F(RoundInfoListTest, AFileOfNoUseEndsTheStoredGame) {
    // Among the rows are text cut off halfway, lists with no record, a bid above the 13 cards of a
    // hand, negative bags, a sum too large for an int, and a record in the list of the other mode.
    for (const char* text : {
             "",
             R"({"PCeachRoundInfos":[{"aTeamPoints":40},)",
             R"({"PCeachRoundInfos":[],"SeachRoundInfos":[]})",
             R"({"PCeachRoundInfos":[{"aTeamPoints":40,"player1BidNum":14}]})",
             R"({"PCeachRoundInfos":[{"nowATeamLastBags":-3}]})",
             R"({"PCeachRoundInfos":[{"nowATeamLastPoints":2147483647,"aTeamPoints":40}]})",
             R"({"SeachRoundInfos":[{"aTeamPoints":40}]})",
         }) {
        SCOPED_TRACE(text);
        Load(GameMode::Part, text);
        EXPECT_EQ(TakeLog("RoundInfo.json cannot be read"), 1);
        EXPECT_FALSE(GameData::IsPlayingLastGame());
        EXPECT_EQ(Totals(), SideTotals{});
        EXPECT_EQ(RoundInfoList::GetInstance().Latest(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(data.Path() / kFile));
        // The refused text is kept under another name, so the next start does not meet it again.
        EXPECT_EQ(data.Read("RoundInfo.json.bad"), text);
    }
}

}  // namespace
}  // namespace spades
