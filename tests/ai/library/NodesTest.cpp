#include "ai/library/BehaviorPool.h"
#include "ai/library/LibraryTest.h"
#include "ai/library/SharedVariables.h"
#include "engine/core/Markup.h"

namespace {

using namespace Vantrel::Exp::AI;
using test::Position;
using NodesTest = test::LibraryTest;

constexpr spades::GameMode kSolo = spades::GameMode::Solo;

TEST_F(NodesTest, ConditionsTellTwoPositionsApart) {
    const struct {
        const char* node;
        Position holds;
        Position fails;
    } cases[]{
        // A broken nil's tricks do not count for the own bid, but do for the enemy's.
        {"<CheckBid/>", {{}, "", {0, 3, 2, 3}, {2, 0, 1}}, {{}, "", {1, 3, 2, 3}, {2, 0, 1}}},
        {R"(<CheckBid type="EnemyTeam"/>)", {{}, "", {3, 0, 3, 2}, {0, 1}}, {{}, "", {3, 0, 3, 2}, {0, 2}}},
        // Four tricks left: the own side needs three and can spare one, not two; the enemy cannot make six any more.
        {R"(<CheckBidSpare type="SelfTeam" spare="1"/>)",
         {{}, "", {3, 3, 3, 3}, {1, 6, 2}},
         {{}, "", {3, 3, 3, 3}, {2, 5, 2}}},
        {"<CheckBidSpare/>", {}, {{}, "", {3, 3, 3, 3}, {5, 0, 5}}},
        {R"(<CheckBidSpare type="TrickBiggest"/>)",
         {{}, "h10", {3, 3, 3, 3}, {}, kSolo},
         {{}, "h10", {3, 3, 3, 3}, {0, 0, 0, 3}, kSolo}},
        {R"(<CheckBidSpare type="Down" spare="6"/>)", {{}, "", {3, 3, 3, 3}, {2}}, {}},
        // The seat winning the trick needs three: an ace it leads is trumped by a void seat with a spade, and spades
        // beyond the other hands' longest win in the end.
        {R"(<CheckSureShort type="TrickBiggest"/>)",
         {{"", "s2", "", "s14 s13 h14"}, "h10", {3, 3, 3, 3}, {}, kSolo},
         {{"", "s2 h3", "", "s14 s13 h14"}, "h10", {3, 3, 3, 3}, {}, kSolo}},
        {R"(<CheckSureShort type="TrickBiggest"/>)",
         {{"s14 s13", "", "", "s2 s3 s4"}, "h10", {3, 3, 3, 3}, {}, kSolo},
         {{"s14", "", "", "s2 s3 s4 s5"}, "h10", {3, 3, 3, 3}, {}, kSolo}},
        {R"(<CheckSureShort type="SelfTeam"/>)",
         {{"s14 s13"}, "", {3, 3, 3, 3}, {}, kSolo},
         {{"s14 s13"}, "", {3, 3, 3, 3}, {1}, kSolo}},
        {"<CheckNil/>", {{}, "", {3, 3, 0, 3}}, {{}, "", {3, 3, 0, 3}, {0, 0, 1}}},
        {R"(<CheckNil type="Enemy"/>)", {{}, "", {3, 3, 0, 3}, {}, kSolo}, {{}, "", {3, 3, 0, 3}}},
        {R"(<CheckOnlyNil type="Partner"/>)", {{}, "", {3, 3, 0, 3}, {0, 0, 1}}, {{}, "", {3, 3, 0, 3}, {}, kSolo}},
        {"<CheckNilPos/>", {{}, "h2", {3, 3, 3, 0}}, {{}, "h2", {3, 0, 3, 3}}},
        {R"(<CheckNilPos nilBefore="false"/>)", {{}, "h2", {3, 0, 3, 3}}, {{}, "h2"}},
        {R"(<CheckPosition position="4"/>)", {{}, "h2 h3 h4"}, {{}, "h2 h3"}},
        {"<FirstTurnFirstPlay/>", {}, {{}, "", {}, {1}}},
        {"<CheckSpadeTrick/>", {{}, "h2"}, {{}, "s2"}},

        {"<CheckTrickBiggestSuit/>", {{}, "h2 s2"}, {}},
        {R"(<CurMaxNilMatch NeedNil="true"/>)", {{}, "h2", {3, 3, 3, 0}}, {{}, "h2", {3, 3, 3, 0}, {0, 0, 0, 1}}},
        {"<CurMaxNilMatch/>", {{}, "h2"}, {}},
        {R"(<IsTrickBiggestEnemy checkEnemy="false"/>)", {{}, "h9 h2"}, {{}, "h9 h2", {}, {}, kSolo}},
        {"<IsTrickBiggestEnemy/>", {{}, "h2 h9"}, {}},
        {"<IsTrickBiggestFirstClass/>", {{"h9"}, "h10"}, {{"h14"}, "h10"}},
        {R"(<TrickBiggestRankCompare value="10"/>)", {{}, "h11"}, {{}, "h14"}},
        {R"(<TrickBiggestRankCompare compare="LE" value="10"/>)", {{}, "h10"}, {{}, "h11"}},
        {"<IsTrickBiggestTeamKingClass/>", {{"s14", "s9", "s13"}, "h10"}, {{"s14", "s10", "s13"}, "h10"}},

        {"<CheckHasRestSpades/>", {{"s14 s13 s4", "s12"}}, {{"s14 s13", "s12"}}},
        {R"(<CheckHasSuit needSuit="CLUBS"/>)", {{"", "", "", "c2"}}, {{"c2", "c3", "c4", "h2"}}},
        // The king on the table still splits the ace from the queen.
        {"<CheckKingClassCardNotEnough/>", {{"s14 s12"}, "s13", {2}}, {{"s14 s12"}, "s2", {2}}},
        {"<IsKingClassOverNeed/>", {{"s14", "", "s13"}, "", {2, 3, 2}, {2}}, {{"s14", "s13"}, "", {2, 3, 2}, {2}}},
        {"<CheckTeamKingClassCardNotEnough/>",
         {{"s14 h2 h3", "", "s13"}, "", {1, 3, 1}},
         {{"s14 h2 h3 h4", "", "s13"}, "", {1, 3, 1}}},
        {"<HasBiggerThanTrick/>", {{"", "", "s2 c2"}, "h10"}, {{"", "", "s2 h2"}, "h10"}},
        // Following suit, a higher heart beside a low spade is forced; void in it, a side card can stay under.
        {"<HasOnlyBiggerThanTrick/>", {{"", "", "h11 s2"}, "h10"}, {{"", "", "h11 h2"}, "h10"}},
        {R"(<HasOnlyBiggerThanTrick other="Down"/>)", {{"", "s2 s3"}, "h10"}, {{"", "s2 c3"}, "h10"}},
        {"<HasOnlyBiggerThanTrick/>", {{"", "", "h11"}, "h10"}, {{"", "", "h11"}}},
        // The partner beats the trick and whatever the next seat can play: a heart it must follow with, or a trump.
        {"<CanHoldTrick/>", {{"", "h11", "h12"}, "h10"}, {{"", "h13", "h12"}, "h10"}},
        {"<CanHoldTrick/>", {{"", "s2 c3", "s3"}, "h10"}, {{"", "s2 c3", "h14"}, "h10"}},
        {R"(<CanHoldTrick other="Down"/>)", {{"", "h12", "h11"}, "h10"}, {{"", "h12", "h13"}, "h10"}},
        {R"(<HasSameSuitOfTrick needSame="false"/>)", {{"c2"}, "h10"}, {{"h2"}, "h10"}},
        {"<HasTrickSuitBiggerThanSelf/>", {{"h5 h14", "", "h2 h6"}, "h10"}, {{"h5", "", "h2 h4"}, "h10"}},
        {"<HasTrickSuitFirstClass/>", {{"", "h12", "h13"}, "h2"}, {{"", "h12", "h13"}, "h14"}},
    };
    for (const auto& [node, holds, fails] : cases) {
        Set(holds);
        EXPECT_TRUE(Run(node)) << node;
        Set(fails);
        EXPECT_FALSE(Run(node)) << node;
    }
}

TEST_F(NodesTest, TheBagRuleIsTheGames) {
    for (const bool bagsOn : {false, true}) {
        Set({});
        table->view.bagsOn = bagsOn;
        EXPECT_EQ(Run("<CheckBagPenalty/>"), bagsOn);
    }
}

TEST_F(NodesTest, MustLoseCountsBagsAndOneBrokenNil) {
    Set({{}, "", {0, 3, 0, 3}, {1, 0, 1}});
    table->view.bagsOn = true;
    table->bags = 7;
    table->score = -97;
    EXPECT_FALSE(Run("<CheckMustLose/>"));
    EXPECT_EQ(TakeLog("CheckMustLose MustScore : -200"), 1);
    table->score = -98;
    EXPECT_TRUE(Run("<CheckMustLose/>"));
}

// A node succeeds exactly when it leaves a card.
TEST_F(NodesTest, FiltersAndSpiesNarrowTheView) {
    const struct {
        const char* nodes;
        Position position;
        const char* left;
    } cases[]{
        {"<LegalSuit/>", {.hands = {"s2 h3"}, .spadesBroken = false}, "h3"},
        {"<LegalSuit/>", {.hands = {"s2"}, .spadesBroken = false}, "s2"},
        {"<LegalSuit/>", {{"s2 h3"}, "h9"}, "h3"},
        {"<IsNotSuit/><LegalSuit/>", {{"s2 h3"}, "h9"}, "s2"},
        {R"(<ForceSuit suit="CLUBS"/><IsSuit/>)", {{"s2 h3 c4"}}, "h3 c4"},
        {"<IsNotSuit/><ResetCards/>", {{"s2 h3"}}, "s2 h3"},
        {"<LonelySuitCard/>", {{"s2 h3"}}, ""},

        {R"(<BiggerThanTrick biggerNum="2"/>)", {{"s2 h9 h11 h12 h14 c14"}, "h10"}, "s2 h12 h14"},
        {"<BiggerThanTrick/>", {{"s2 s9 h14"}, "h10 s5"}, "s9"},
        {"<BiggerThanRank/>", {{"h13 h14"}, "h3"}, "h14"},
        {"<BiggerThanRank/>", {{"h2"}}, "h2"},
        {R"(<LessThanTrick lessNum="2"/>)", {{"s2 h4 h9 h11 c14"}, "h10"}, "h4 c14"},
        {"<LessThanTrick/>", {{"h2"}}, ""},
        {"<LessThanRank/>", {{"h11 h12 h14"}}, "h11"},
        {R"(<LessThanRank rank="1"/>)", {{"h11 h14"}}, "h11 h14"},
        {R"(<PrefGreatThanRank rank="10"/>)", {{"h5 h10 h13 c5 c10"}}, "h10 h13 c5 c10"},
        {R"(<PrefLessThanRank rank="10"/>)", {{"h5 h10 c10 c14"}}, "h5 c10 c14"},
        {"<FirstClassCard/>", {{"h2 h13 c13 d13", "d14"}, "c14"}, "h13"},
        {"<HeadRank/>", {{"h2 h13 c13 d13", "d14"}, "c14"}, "h13 c13"},
        {"<MaxRankCard/>", {{"h13 d2 d14"}}, "d14"},
        {"<MaxRankCard/>", {{"s2 s3 d14"}}, "s3"},
        {"<MinRankCard/>", {{"s2 h5 c2 c3 d2"}}, "c2 d2"},
        {"<TrickBiggestNeighbour/>", {{"s3 h3 h14"}, "h2"}, "h3"},
        {"<TrickBiggestNeighbour/>", {{"h3 h12 h14"}, "h13"}, "h12 h14"},
        {"<TrickSuitBiggestCardSmallThanOtherMin/>", {{"h3 h4 h10 h13", "", "h9 h12"}, "h2"}, "h4"},
        {"<TrickSuitBiggestCardSmallThanOtherMin/>", {{"h10", "", "h9"}, "h2"}, ""},

        {"<MinSuitNum/>", {{"s2 s3 h2 h3 c2 c3 c4"}}, "s2 s3 h2 h3"},
        {R"(<MinSuitNum spadeOrder="After"/>)", {{"s2 h2 h3 c2 c3 c4"}}, "h2 h3"},
        {R"(<MinSuitNum spadeOrder="Before"/>)", {{"s2 s3 h2"}}, "s2 s3"},
        {"<MaxSuitNumRate/>", {{"s2 h2 c2 d2", "h3 c3 d3 d4"}}, "h2"},
        {"<MinSuitNumRate/>", {{"s2 h2 c2 d2", "h3 c3 d3 d4"}}, "d2"},

        // Down beats the heart and trumps the diamond; it has to take the club only while it holds none lower.
        {"<LeadBeatenBy/>", {{"s3 h5 h7 c5 d5", "s2 h9 c2"}}, "h5 h7 d5"},
        {R"(<LeadBeatenBy beaten="false"/>)", {{"s3 h5 h7 c5 d5", "s2 h9 c2"}}, "s3 c5"},
        {R"(<LeadBeatenBy must="true"/>)", {{"h5 c5 d5", "h2 h9 c9 c14"}}, "c5"},
        {R"(<LeadBeatenBy other="Up"/>)", {{"h13 d5", "", "", "h14 c2"}}, "h13"},

        {"<NotKingCard/>", {{"s2 s13 h14", "s12", "s14"}}, "s2 h14"},
        {"<TeamEachMinSuit/>", {{"h2 h3 c2 c3", "", "h4 h5 c4"}}, "c2 c3"},
        {"<TeamTotalMinSuit/>", {{"h2 c2 c3", "", "h3 h4 h5 c4"}}, "c2 c3"},
        {R"(<TeamFirstClassSuit needType="One"/>)", {{"h2 h14 c2", "", "c14"}}, "h14"},
        {"<TeamFirstClassSuit/>", {{"h2 h14 c2", "", "c14"}}, ""},
        {"<TeamRestSpades/>", {{"s2 s14 h2", "s13"}}, "s2 s14 h2"},
        {"<TeamRestSpades/>", {{"s14 h2", "s13"}}, ""},

        {"<LessThanSpied><OtherPlayerFirstClassCard/></LessThanSpied>", {{"s2 h5 c14", "s3", "", "h14 c2"}}, "h5"},
        {R"(<BiggerThanSpied><SpyMaxCard spyType="Down"/></BiggerThanSpied>)",
         {{"h5 h13 c2", "h3 h9 c14"}, "h2"},
         "h13 c2"},
        {R"(<LessThanSpied><SpyMinCard spyType="Down"/></LessThanSpied>)", {{"h5 h13", "h9 h14"}, "h2"}, "h5"},
        {"<UseSpiedSuit><SpyBlankSuit/></UseSpiedSuit>", {{"h5 c5", "", "", "h9"}}, "c5"},
        {"<UseSpiedSuit><SpyBlankSuit/></UseSpiedSuit>", {{"h5", "", "", "s2 h2 c2 d2"}}, ""},
    };
    for (const auto& [nodes, position, left] : cases) {
        Set(position);
        EXPECT_EQ(Run(nodes), *left != 0) << nodes;
        EXPECT_EQ(Available(), left) << nodes;
    }
}

// The seat after the acting one plays last. With its bid made it ducks and plays as low as it can, so it stays under
// any card above its lowest, and beats any card under that. Wanting tricks, it beats anything under its highest card.
TEST_F(NodesTest, StepsForTheNextSeatGoByWhetherItDucks) {
    const struct {
        const char* steps;
        const char* own;
        const char* next;
        int nextTricks;
        const char* left;
    } cases[]{
        {"Outlast", "h12", "h11 h13", 3, "h12"},
        {"Outlast", "h12", "h11 h13", 0, ""},
        {"Outlast", "h12", "h3 h13", 3, "h12"},
        // Out of hearts and holding only spades, it has to trump a heart, but can stay under a spade.
        {"Outlast", "h12", "s2 s3", 3, ""},
        {"Outlast", "s4 d2", "s2 s3", 3, "s4"},
        {"Feed", "h11 h13", "h12 h14", 3, "h11"},
        {"Feed", "h11 h13", "h12 h14", 0, "h13"},
        {"Feed", "h11 h13", "h3 h14", 3, ""},
    };
    for (const auto& [steps, own, next, nextTricks, left] : cases) {
        Set({{own, next}, "h2 h10", {3, 3, 3, 3}, {0, nextTricks}, kSolo});
        table->view.bagsOn = true;
        const std::string nodes = engine::Format(R"(<HasBiggerThanTrick other="Self"/>)"
                                                 R"(<Include src="Behaviours/Steps/{0}" seat="Down"/>)",
                                                 steps);
        EXPECT_EQ(Run(nodes), *left != 0) << steps << " " << own << " / " << next;
        if (*left) EXPECT_EQ(Available(), left) << steps << " " << own << " / " << next;
    }
}

TEST_F(NodesTest, KnownVoidsAreAvoidedWhileThereIsAChoice) {
    table->shownOut[Player::Opponent1][Suit::CLUBS] = table->shownOut[Player::Opponent2][Suit::HEARTS] = true;
    for (const auto& [hand, left] : {std::pair("s2 h2 c2", "h2"), std::pair("s2 c2", "c2")}) {
        Set({{hand}});
        EXPECT_TRUE(Run("<NotOppoNoneSuit/>"));
        EXPECT_EQ(Available(), left);
    }
    EXPECT_EQ(TakeLog("[AI]NotOppoNoneSuit: availableSuit: [True, False, True, False] "
                      "availableRange: [(0, 0), (0, 0), (0, -1), (0, 0)]"),
              1);
}

// Two tricks left, the last place in this one. The high heart takes both tricks, since no one can follow it next; the
// low one leaves this trick to its leader, who sits on one more than its bid, and the last to the club seat.
TEST_F(NodesTest, TheLastTricksArePlayedOutForTheRoundsPoints) {
    const struct {
        const char* node;
        bool bagsOn;
        std::array<int, 4> bids;
        const char* left;
    } cases[]{
        // Two bags cost more than they bring.
        {"<BestEnding/>", true, {3, 4, 3, 2}, "h9"},
        {"<BestEnding/>", false, {3, 4, 3, 2}, "h11"},
        // Short of one, the seat has to take both.
        {"<BestEnding/>", true, {4, 4, 3, 2}, "h11"},
        // Setting the leader, and the club seat's bag, outweigh the own bags.
        {R"(<BestEnding model="Lead"/>)", true, {3, 4, 3, 2}, "h11"},
        {R"(<BestEnding model="Worst"/>)", true, {3, 4, 3, 2}, "h9"},
    };
    for (const auto& [node, bagsOn, bids, left] : cases) {
        Set({{"h11 h9", "c5", "c6", "c7"}, "h10 h2 h3", bids, {3, 3, 3, 2}, kSolo});
        table->view.bagsOn = bagsOn;
        EXPECT_TRUE(Run(node)) << node;
        EXPECT_EQ(Available(), left) << node << " " << bids[0];
    }
}

// Two tricks left for a seat that has its bid and wants no more while bags cost.
TEST_F(NodesTest, AnEndingCountsFollowersAndTrumps) {
    const struct {
        Position position;
        const char* left;
    } cases[]{
        // Its top heart wins the lead and leaves the low one to win the last trick; the low one is overtaken by the
        // next seat, whose diamond then wins.
        {{{"h14 h2", "h5 d14", "h3 c2", "h4 c3"}, "", {3, 3, 3, 3}, {3, 2, 3, 3}, kSolo}, "h2"},
        // Void in the led heart after a trump, the higher spade overtrumps and then wins the last trick too; the lower
        // one stays under and trumps the club lead that follows.
        {{{"s3 s5", "c5", "c6", "c7"}, "h10 s4 h3", {3, 3, 3, 3}, {3, 3, 3, 2}, kSolo}, "s3"},
        // Void in the led heart and without a spade, it takes nothing either way: clubs come before diamonds.
        {{{"d9 c4", "c5", "c6", "c7"}, "h10 h2 h3", {3, 3, 3, 3}, {3, 3, 3, 2}, kSolo}, "c4"},
        // The led ten parts the next seat's nine and jack, so that seat ducks under the ten, and takes the three
        // with the jack: either heart brings one trick, and the lower is kept.
        {{{"h10 h3", "h9 h11", "d2 d3", "d4 d5"}, "", {3, 3, 3, 3}, {3, 3, 3, 2}, kSolo}, "h3"},
    };
    for (const auto& [position, left] : cases) {
        Set(position);
        table->view.bagsOn = true;
        EXPECT_TRUE(Run("<LegalSuit/><BestEnding/>")) << left;
        EXPECT_EQ(Available(), left);
    }
}

TEST_F(NodesTest, ANodeThatLacksItsInputFailsAndChangesNothing) {
    Set({{"h2 h3"}});
    for (const char* node :
         {"<TrickBiggestNeighbour/>", R"(<BestEnding tricks="1"/>)", "<UseSpiedSuit><LegalSuit/></UseSpiedSuit>",
          "<LessThanSpied><LegalSuit/></LessThanSpied>", "<BiggerThanSpied><SpyMaxCard/></BiggerThanSpied>"}) {
        EXPECT_FALSE(Run(node)) << node;
        EXPECT_EQ(Available(), "h2 h3") << node;
    }
}

TEST_F(NodesTest, TheLeafFailsWithoutACardEvenAfterItChoseOne) {
    Set({{"h2"}});
    int answers = 0;
    AIManager::Instance()->Step(Player::Player, [&answers](const CardPtr&) { ++answers; });
    EXPECT_TRUE(Run("<RandomAvailableCard/>"));
    EXPECT_EQ(answers, 2);

    AIManager::CardsOf(Player::Player).SetAllSuitAvailable(false);
    tree->EnableBehavior();
    tree->Tick();
    EXPECT_EQ(tree->ExecutionStatus(), engine::TaskStatus::Failure);
    EXPECT_EQ(answers, 2);
}

TEST_F(NodesTest, SubTreesGetOnlyThePassedVariablesAndShareTheirRunners) {
    assets.Write("Inner.xml", "<BehaviorTree><UseSpiedSuit><LegalSuit/></UseSpiedSuit></BehaviorTree>");
    assets.Write("Outer.xml",
                 R"(<BehaviorTree><SubBehaviorExecutor subBehavior="Inner" passArgs="SpiedSuits"/></BehaviorTree>)");
    Set({{"h5 c5", "", "", "h9"}});
    EXPECT_FALSE(Run(R"(<SpyBlankSuit/><SubBehaviorExecutor subBehavior="Outer"/>)"));
    EXPECT_TRUE(Run(R"(<SpyBlankSuit/><SubBehaviorExecutor subBehavior="Outer" passArgs="Unknown SpiedSuits"/>)"));
    EXPECT_EQ(Available(), "c5");
    EXPECT_EQ(BehaviorPool::Instance()->GetNode().ChildCount(), 2);
    EXPECT_EQ(TakeLog("[AI]Spawn Cache"), 2);
    EXPECT_EQ(TakeLog("[AI]Release [Inner]"), 2);
    EXPECT_THROW(Run(R"(<SubBehaviorExecutor subBehavior="Missing"/>)"), engine::AssetError);
}

}  // namespace
