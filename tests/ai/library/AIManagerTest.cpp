#include "ai/library/LibraryTest.h"
#include "engine/scene/Scene.h"

namespace {

using namespace spades;
using rule_ai::AIManager;
using test::Contestant;
using test::Position;
using AIManagerTest = test::LibraryTest;

TEST_F(AIManagerTest, BidsByTheHandsWinners) {
    const struct {
        const char* hand;
        int inTeam;
        int alone;
    } cases[]{
        {"s14 s13 s5 s3 h14 h12 h9 h4 c13 c7 c2 d8 d6", 5, 5},
        {"s7 s4 s2 h10 h8 h5 h3 c11 c9 c6 c4 c2 d9", 0, 0},
        {"s7 s4 s2 h10 h8 h5 h3 h2 c11 c9 c6 c4 d9", 1, 1},
        // No nil hand, but worth nothing either.
        {"s9 h10 h8 h5 h3 c9 c6 c4 c2 d9 d4 d3 d2", 0, 1},
    };
    for (const auto& [hand, inTeam, alone] : cases) {
        for (const GameMode mode : {GameMode::Part, GameMode::Solo}) {
            table->view = Position{.hands = {hand}, .mode = mode}.View();
            for (int index = 0; index < kDeckSize; ++index) {
                if (!table->view.Me().hand.Contains(CardAt(index))) table->view.seats[1].hand.Add(CardAt(index));
            }
            table->StartRound();
            EXPECT_EQ(AIManager::Instance()->BidSuggest(rule_ai::Player::Player), IsTeamMode(mode) ? inTeam : alone)
                << hand;
        }
    }
}

TEST_F(AIManagerTest, TheTreesPlaySpades) {
    const struct {
        const char* aim;
        Position position;
        const char* card;
    } cases[]{
        {"make the bid", {{"h2 h9 h11 h13", "h10"}, "h3 h8"}, "h11"},
        {"make it alone", {{"h2 h9 h11 h13", "h3", "h12"}, "h8", {3, 3, 3, 3}, {}, GameMode::Solo}, "h13"},
        {"spare the partner", {{"h2 h13"}, "h3 h10 h4"}, "h2"},
        {"cash what cannot be trumped", {{"h14 c14 c2", "s2 c3", "h2", "h3 c4"}}, "c14"},
        {"avoid bags", {{"h2 h9 h13"}, "h10 h3 h4", {1, 1, 1, 1}, {2, 2}}, "h9"},
        {"play the own nil", {{"h2 h9 h13"}, "h10", {0, 3, 3, 3}}, "h9"},
        {"cover the partner's", {{"h2 h11 h13", "h3"}, "h10 h4", {3, 3, 0, 3}}, "h11"},
        {"attack an enemy's", {{"h2 h9 h13", "h3", "h4"}, "h10", {3, 3, 3, 0}}, "h9"},
    };
    for (const auto& [aim, position, card] : cases) {
        Set(position);
        EXPECT_EQ(CardName(Contestant::Trees().play(table->view).value()), card) << aim;
    }
}

// Seat 0 has its bid and seven tricks are gone. Seat 3 led and is winning: short, it is stopped; made, it is left the
// trick even though seat 1, still to play, is short.
TEST_F(AIManagerTest, WithTheBagPenaltyASoloSeatThatHasItsBidStopsOnlyTheShortEnemyThatWins) {
    const std::array<int, kSeatCount> winnerShort{1, 3, 3, 0};
    const std::array<int, kSeatCount> winnerMade{1, 0, 3, 3};
    for (const auto& [tricks, card] : {std::pair(winnerShort, "h11"), std::pair(winnerMade, "h2")}) {
        Set({{"h2 h11 h13", "h3", "h4"}, "h10", {1, 3, 3, 3}, tricks, GameMode::Solo});
        table->view.bagsOn = true;
        EXPECT_EQ(CardName(Contestant::Trees().play(table->view).value()), card);
    }
}

// Every seat has its bid, and seat 0, second to play, holds nothing under the trick. The seats after it stay under it
// in Solo, so it spends its best card there; beside a partner it still plays the least.
TEST_F(AIManagerTest, WithTheBagPenaltyASoloSeatThatCannotDuckGivesUpItsBestCard) {
    for (const auto& [mode, card] : {std::pair(GameMode::Solo, "h13"), std::pair(GameMode::Part, "h11")}) {
        Set({{"h11 h13 c2", "h2 h12", "h4 h14"}, "h3", {1, 1, 1, 1}, {2, 2, 2, 2}, mode});
        table->view.bagsOn = true;
        EXPECT_EQ(CardName(Contestant::Trees().play(table->view).value()), card) << (mode == GameMode::Solo);
    }
}

// Seat 0 leads with its bid made. Seat 1 has made its bid too and holds only clubs above the five, so a trick there is
// its bag, unless seat 2, still short, holds a club that beats the five. Five tricks are left, before the round is
// played out in full.
TEST_F(AIManagerTest, WithTheBagPenaltyASoloSeatOnTheLeadHandsTheTrickToAnEnemyWithItsBid) {
    for (const auto& [partnerClub, card] : {std::pair("c2", "c5"), std::pair("c6", "h2")}) {
        const std::string partner = std::string("h4 d2 ") + partnerClub;
        Set({{"h2 c5 d9", "h3 c9 c10", partner.c_str(), "h5 c3 d3"}, "", {1, 1, 4, 4}, {1, 1, 3, 3}, GameMode::Solo});
        table->view.bagsOn = true;
        EXPECT_EQ(CardName(Contestant::Trees().play(table->view).value()), card) << partnerClub;
    }
}

TEST_F(AIManagerTest, TheTreesAlwaysBringALegalCard) {
    engine::console::SetEnabled(false);
    // Far more nils than the hands are worth, to reach every sub-tree.
    const auto bid = [](const TableView& view) { return view.Me().hand.Count(CardSuit::Heart) % 3 * 2; };
    const Contestant reckless{bid, Contestant::Trees().play};
    for (int deal = 0; deal < 60; ++deal) {
        table->view.mode = deal % 2 ? GameMode::Part : GameMode::Solo;
        table->Deal(deal, deal % 3);
        ASSERT_NO_THROW(test::PlayRound(*table, reckless, Contestant::Trees())) << "deal " << deal;
    }
}

TEST_F(AIManagerTest, ASecondManagerRemovesItself) {
    const auto first = AIManager::Instance();
    const auto copy = engine::InstantiateText(R"(<Node><Include src="Prefabs/AI/Library"/></Node>)");
    Step();
    EXPECT_EQ(copy->ChildCount(), 0);
    EXPECT_EQ(AIManager::Instance(), first);
}

}  // namespace
