/*
 * Puts the simple AI's card strategies through fixed positions, bid situations and whole simulated
 * rounds. The first tests compare the cards that a named strategy plays; the next check which
 * strategy the bids, the tricks won and the bags lead to. The rounds then run choice and play
 * together, first for errors and then for strength, and the last test covers a strategy that
 * fails. Seats count from the viewer: 0 is the viewer, 1 the next seat, 2 the one across and 3 the
 * one before.
 */
#include "ai/Position.h"
#include "ai/simple/CardPickers.h"
#include "ai/simple/PlayTables.h"
#include "support/EngineTest.h"

namespace {

using namespace spades;
using test::Contestant;
using test::Position;

constexpr GameMode kSolo = GameMode::Solo;

class PlayStrategiesTest : public test::EngineTest {
protected:
    // Every card that the strategy plays in many tries.
    static std::string Choices(PlayStrategy strategy, const TableView& view) {
        // A strategy may choose at random between equal cards, so one call proves little. The set
        // gathers forty answers: a row with one card fails as soon as another turns up, and a row
        // such as "c3 d3" fails if either never does.
        CardSet seen;
        for (int i = 0; i < 40; ++i) seen.Add(strategy(view));
        return test::Names(seen);
    }
};

TEST_F(PlayStrategiesTest, EachPlaysItsCard) {
    const PlayStrategy lowestLead = [](const TableView& t) { return GetMinCard(t, t.LegalCards(), true); };
    const struct {
        PlayStrategy strategy;
        // Hands come first, then the cards on the table, the bids, the tricks won and the mode;
        // what is left out keeps its default. In the first two M4 rows h8 and h3 are on the table:
        // with h10 in the next hand h13 has to go, with h7 there h2 is enough.
        Position position;
        const char* choices;
    } cases[]{
        {lowestLead, {{"s2 d9 d10"}}, "d9"},
        {lowestLead, {{"h3 h9 c3 d3"}}, "c3 d3"},

        {TryGetTrickStrategy_MS1, {{"s14 h4 h9 h13", "h14"}}, "h9"},
        {TryGetTrickStrategy_MS1, {{"s14 s3"}}, "s14"},
        {TryGetTrickStrategy_MS1, {{"h14 h3 h2 c14 c2 d5", "d6"}}, "c14"},
        {TryGetTrickStrategy_MS1_New, {{"h14 c14 c2", "h3 c3 c4"}}, "c14"},
        {TryGetTrickStrategy_MS7_New, {{"s14 h3 h4", "s2 h5"}}, "s14"},
        {TryGetTrickStrategy_MS7_New, {{"s14 h3 h4 c2", "s2 h5 c3"}}, "c2"},
        {TryGetTrickStrategy_MS8_New, {{"s3 s4 h3", "s14 h5"}}, "s3"},
        {TryGetTrickStrategy_MS8_New, {{"s3 s4 h3", "s14 s2 h5"}}, "h3"},
        {TryGetTrickStrategy_MS8_New, {{"s3 s4 h3", "h5", "s14"}}, "h3"},

        {TryGetTrickStrategy_MS2, {{"h2 h9 h13"}, "h5"}, "h13"},
        {TryGetTrickStrategy_MS2, {{"h2 h9"}, "h10"}, "h2"},
        {TryGetTrickStrategy_MS2, {{"s3 s9 c2"}, "h10"}, "s3"},
        {TryGetTrickStrategy_S6, {{"h2 h9 h13"}, "h3 h4 h5", {3, 3, 3, 0}}, "h2"},
        {TryGetTrickStrategy_M3_New, {{"s2 c9 d2 d3", "c10"}, "h3 h14 h5"}, "c9"},
        {TryGetTrickStrategy_M4, {{"h2 h9 h13", "h10"}, "h8 h3"}, "h13"},
        {TryGetTrickStrategy_M4, {{"h2 h9 h13", "h7"}, "h8 h3"}, "h2"},
        // The next seat's nil cannot get under the trick.
        {TryGetTrickStrategy_M4, {{"h2 h13", "h10"}, "h8", {3, 0, 3, 3}}, "h2"},
        {TryGetTrickStrategy_S5, {{"h2 h11 h13", "h3", "h4"}, "h8", {3, 3, 3, 0}, {}, kSolo}, "h2"},
        {TryGetTrickStrategy_S5, {{"h2 h9 h11 h13", "h3", "h10"}, "h8", {3, 3, 3, 0}, {}, kSolo}, "h11"},
        {TryGetTrickStrategy_S5, {{"h2 h13", "h12", "h10"}, "h8", {3, 0, 3, 3}, {}, kSolo}, "h2"},

        {DefendStrategy_MS1, {{"h9 h11 c12"}}, "h9"},
        {DefendStrategy_MS1, {{"h3 c7 c9"}}, "h3 c7"},
        {DefendStrategy_MS2, {{"s2 c14 d3"}, "h10"}, "c14"},
        {DefendStrategy_MS2, {{"h11 h13"}, "h10"}, "h11"},
        {DefendStrategy_MS4, {{"h11 h13"}, "h2 h3 h10"}, "h13"},
        {DefendStrategy_M3, {{"h2 h11 h13", "", "h12"}, "h5"}, "h11"},
        {DefendStrategy_M3, {{"h2 h11 c13", "", "h12 c3"}}, "h11"},
        {DefendStrategy_M3, {{"h11 c13", "", "h2 s3"}}, "c13"},
        {DefendStrategy_M5, {{"h2 h6 h9 c3", "h7 h13 c5"}, "", {3, 0, 3, 3}}, "h6"},
        {DefendStrategy_S6, {{"h2 h9 h13", "h3", "h10"}, "h4", {3, 3, 0, 3}, {}, kSolo}, "h9"},
        {DefendStrategy_M7_New, {{"h2 h9"}, "h10 h3 h4"}, "h9"},
        {DefendStrategy_M7_New, {{"h2 h13"}, "h3 h10 h4"}, "h2"},
        {DefendStrategy_M8_New, {{"h2 h13"}, "h3 h10 h4"}, "h13"},

        {AssistStrategy_M1, {{"h14 c5 c9", "", "h3"}}, "c9"},
        {AssistStrategy_M1, {{"s9 h14", "", "s3"}}, "s9"},
        {AssistStrategy_M1, {{"h2 h3 c4", "", "h5 c9"}}, "h2"},
        {AssistStrategy_M3, {{"h2 h9 h11 h13", "", "h10"}, "h5"}, "h13"},
        {AssistStrategy_M3_New, {{"h2 h9 h11 h13", "", "h10"}, "h5"}, "h11"},
        {AssistStrategy_M4, {{"h2 h9 h13"}, "h8 h3"}, "h9"},
        {AssistStrategy_M5_New, {{"h2 h13"}, "h3 h10"}, "h2"},
        {AssistStrategy_M5_New, {{"h2 h11 h13"}, "h3 h10"}, "h11"},
    };
    for (const auto& [strategy, position, choices] : cases) {
        EXPECT_EQ(Choices(strategy, position.View()), choices) << position.hands[0] << " on " << position.trick;
    }
}

TEST_F(PlayStrategiesTest, NoTopCardIsLedIntoAKnownVoid) {
    TableView view = Position{{"h14 h2 c9", "c10"}}.View();
    // Seat 3 can no longer follow a heart and could trump h14, so the ace stays in hand and c9 is
    // led, although the next seat holds c10.
    view.mayHold[3][SuitValue(CardSuit::Heart)] = false;
    EXPECT_EQ(Choices(TryGetTrickStrategy_MS1_New, view), "c9");
}

TEST_F(PlayStrategiesTest, TheBidsChooseTheStrategy) {
    // With three cards down the viewer closes the trick, so nobody can play over the chosen card.
    const char* const last = "h2 h3 h4";
    const struct {
        const char* situation;
        // The situations follow from the sums of each side. In "both out of reach" each side bid 6
        // + 6 = 12 and has 2 tricks: 13 - 4 = 9 are left where each needs 10. In "both made" each
        // side bid 1 + 1 = 2 and has its 2.
        Position position;
        PlayStrategy withBags;
        PlayStrategy without;
    } cases[]{
        {"own nil first", {{}, "", {0, 0, 0, 3}}, DefendStrategy_M3, DefendStrategy_M3},
        {"partner's nil before the bid", {{}, last, {3, 3, 0, 3}}, AssistStrategy_M5_New, AssistStrategy_M5_New},
        {"partner's nil, bid made", {{}, last, {1, 3, 0, 3}, {1}}, AssistStrategy_M4, AssistStrategy_M5_New},
        {"chasing", {{"s14", "s13"}, "", {1, 0, 1, 3}}, TryGetTrickStrategy_MS7_New, TryGetTrickStrategy_MS7_New},
        {"sure spades make it",
         {{"s14 s13"}, "", {1, 3, 1, 3}},
         TryGetTrickStrategy_MS8_New,
         TryGetTrickStrategy_MS8_New},
        {"two nil opponents", {{}, last, {1, 0, 1, 0}, {2}}, DefendStrategy_M8_New, DefendStrategy_M7_New},
        {"the nil's partner is short", {{}, last, {1, 0, 1, 3}, {2}}, DefendStrategy_M7_New, DefendStrategy_M7_New},
        {"both out of reach", {{}, "", {6, 6, 6, 6}, {2, 2}}, DefendStrategy_MS1, DefendStrategy_MS1},
        {"both made", {{}, last, {1, 1, 1, 1}, {2, 2}}, DefendStrategy_M8_New, TryGetTrickStrategy_M3_New},
        {"broken nil", {{}, "h2", {0, 3, 3, 3}, {1}, kSolo}, DefendStrategy_S6, TryGetTrickStrategy_S5},
        {"sure spade in Solo", {{"s14"}, "", {1, 3, 3, 3}, {}, kSolo}, DefendStrategy_MS1, DefendStrategy_MS1},
    };
    for (const auto& [situation, position, withBags, without] : cases) {
        TableView view = position.View();
        // The view starts without bags, so the last column is checked first, and the one before it
        // once bagsOn is set.
        EXPECT_EQ(ChooseStrategy(view, AiTpye::Senior), without) << situation;
        view.bagsOn = true;
        EXPECT_EQ(ChooseStrategy(view, AiTpye::Senior), withBags) << situation;
    }
}

TEST_F(PlayStrategiesTest, EveryTablePlaysOnlyLegalCards) {
    test::SimulatedTable table;
    for (int deal = 0; deal < 400; ++deal) {
        // The low three bits of the deal choose level, mode and bags, so eight deals in a row meet
        // every combination. Deal 5 is binary 101: Senior, Solo, with bags.
        const AiTpye level = deal & 1 ? AiTpye::Senior : AiTpye::Junior;
        table.view.mode = deal & 2 ? GameMode::Part : kSolo;
        table.view.bagsOn = deal & 4;
        // Far more nils than the hands are worth, to reach every row.
        const auto bid = [](const TableView& view) { return view.Me().hand.Count(CardSuit::Heart) % 3 * 2; };
        // Both contestants bid by the same rule, where three hearts give 0, four give 2 and five
        // give 4, and differ only in how they come to their card.
        const Contestant present{bid, Contestant::BuiltIn(level).play};
        const Contestant plain{bid, [level](const TableView& view) { return ChoosePlainStrategy(view, level)(view); }};
        table.Deal(deal, deal % 3);
        ASSERT_NO_THROW(test::PlayRound(table, present, plain)) << "deal " << deal;
    }
}

TEST_F(PlayStrategiesTest, SeniorBeatsJuniorAndJuniorBeatsChance) {
    test::SimulatedTable table;
    const Contestant junior = Contestant::BuiltIn(AiTpye::Junior);
    for (const test::Margin margin : {test::Compare(table, Contestant::BuiltIn(AiTpye::Senior), junior, 200),
                                      test::Compare(table, junior, Contestant::RandomPlay(), 100)}) {
        // A positive mean alone could be luck: with a standard error of 10 a mean of 21 passes and
        // one of 20 does not.
        EXPECT_GT(margin.mean, 2 * margin.standardError);
    }
}

TEST_F(PlayStrategiesTest, AFailingChoiceIsLoggedAndAnyLegalCardPlayedInstead) {
    // Hearts were led, so only the two hearts may follow.
    const TableView view = Position{{"h3 h9 s14 c2"}, "h5"}.View();
    // Only one card lies on the table, so asking for the fourth fails inside the strategy.
    const auto failing = [](const TableView& table) -> Card { return table.trick.at(3); };
    CardSet played;
    for (int i = 0; i < 40; ++i) played.Add(PlayOrAnyLegal(view, failing));
    EXPECT_EQ(test::Names(played), "h3 h9");
    EXPECT_EQ(TakeLog("Something Wrong : "), 40);

    const auto working = [](const TableView& table) { return GetMinCard(table, table.LegalCards(), false); };
    EXPECT_EQ(CardName(PlayOrAnyLegal(view, working)), "h3");
    // Taking the log above also has to remove those forty lines, or they would be counted here.
    EXPECT_EQ(TakeLog("Something Wrong"), 0);
}

}  // namespace
