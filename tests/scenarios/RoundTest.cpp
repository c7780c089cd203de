/*
 * Plays whole rounds at the table and holds them against an independent reading of the rules. The
 * parameterised test runs the game and the Referee side by side: the Referee copies the dealt
 * hands, is shown each full pool of dropped cards, and its trick counts are compared with the
 * game's own at the end. The later tests cover input outside the user's turn, a redeal, and what
 * decides the deal.
 */
#include <algorithm>
#include <set>

#include "core/flow/GameFSM.h"
#include "core/rules/GameConstThisGame.h"
#include "progression/goals/TaskInfoManager.h"
#include "support/BareTable.h"
#include "support/TableTest.h"

namespace spades {
namespace {

// Follows a round by the rules of the game, with none of the program's own code for them.
class Referee {
public:
    // Has to be built after the deal and before the first card is dropped, because it copies the
    // full hands and takes the first seat from the controller. From then on it keeps its own
    // state.
    Referee() : leader_(GameController::GetInstance().firstMovePlayerIndex) {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            for (const CardHandle& card : PlayerController::Seat(seat).HeldCards()) {
                hands_[seat].push_back(card->AsCard());
            }
        }
    }

    // The trick must be in the order of play, as the card at a place is credited to the seat that
    // many places after the leader. With four seats, seat 3 leading and place 2 winning, the trick
    // goes to (3 + 2) % 4 = seat 1.
    void Watch(const Cards& trick) {
        SCOPED_TRACE(test::NamesOf(trick));
        const CardSuit led = trick.front()->cardSuit;
        int best = 0;
        for (int place = 0; place < kSeatCount; ++place) {
            const Card card = trick.at(place)->AsCard();
            Check(hands_[(leader_ + place) % kSeatCount], card, led, place == 0);
            const Card top = trick[best]->AsCard();
            // In the suit of the best card so far the higher number wins. A card of another suit
            // wins only if it is a spade, so an off-suit discard never takes the trick.
            if (card.suit == top.suit ? card.number > top.number : card.suit == CardSuit::Spade) best = place;
            // Set after the check above, so a spade that is led cannot excuse itself.
            spadesBroken_ |= card.suit == CardSuit::Spade;
            played.insert(CardName(card));
        }
        leader_ = (leader_ + best) % kSeatCount;
        ++tricks[leader_];
    }

    std::array<int, kSeatCount> tricks{};
    std::set<std::string> played;

private:
    void Check(std::vector<Card>& hand, Card card, CardSuit led, bool leads) const {
        const auto held = [&](CardSuit suit) { return std::ranges::count(hand, suit, &Card::suit); };
        if (leads) {
            // Leading a spade is allowed before spades are broken only from a hand of nothing but
            // spades. The count still includes the card being led, which leaves the hand further
            // down.
            EXPECT_TRUE(led != CardSuit::Spade || spadesBroken_ || held(led) == std::ssize(hand)) << "spades led early";
        } else {
            EXPECT_TRUE(card.suit == led || held(led) == 0) << CardName(card) << " does not follow suit";
        }
        // Erasing exactly one card shows that this seat held it, and a card played twice would
        // erase none the second time.
        EXPECT_EQ(std::erase(hand, card), 1u) << CardName(card) << " is not of the seat whose turn it was";
    }

    std::array<std::vector<Card>, kSeatCount> hands_;
    int leader_;
    bool spadesBroken_ = false;
};

class FullRoundTest : public test::TableTest, public testing::WithParamInterface<std::tuple<GameMode, bool, bool>> {};

TEST_P(FullRoundTest, EveryCardIsPlayedOnceAndByTheRules) {
    const auto [mode, senior, newBanner] = GetParam();
    // Each variant has a deal, a first seat and a bid of its own, nil among them.
    const int variant = static_cast<int>(mode) * 4 + senior * 2 + newBanner;
    // Variants run from 0 to 11. The last one, mode 2 with both flags set, is 2 * 4 + 2 + 1 = 11:
    // seed 12, first seat (11 + 2) % 4 = 1 and bid 11 % 5 = 1. Adding variant / 4 keeps the first
    // seat from being tied to one pair of flags.
    options.seed = 1 + variant;
    std::vector rules{kBagPenalty};
    if (senior) rules.insert(rules.end(), {kSeniorAi, kBlindNil});
    StartGame(
        {.mode = mode, .rules = rules, .newBanner = newBanner, .firstSeat = (variant + variant / 4) % kSeatCount});
    EXPECT_TRUE(IsShown(newBanner ? "GameModule_NewBanner" : "GameModule"));
    EXPECT_FALSE(IsShown("LobbyModule"));
    EXPECT_EQ(IsShown("SoloPanel0#"), mode == GameMode::Solo);
    EXPECT_EQ(GameConstThisGame::Get().aiTpye, senior ? AiTpye::Senior : AiTpye::Junior);

    Referee referee;
    Bid(variant % 5);
    for (int trick = 0; trick < kTricksPerRound; ++trick) {
        PlayTurns();
        // Watch reads a card for each seat, so the pool must be full before it is passed on.
        RunUntil([] { return Rules().cardsInDropPool.size() == kSeatCount; }, kPatience, "the trick's last card");
        referee.Watch(Rules().cardsInDropPool);
        if (trick == 2) Shot(Format("round-{0}", variant));
    }
    PlayOutRound();

    EXPECT_EQ(referee.played.size(), 52u);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        EXPECT_EQ(Seat(seat).getCardTrick, referee.tricks[seat]) << "seat " << seat;
    }
    EXPECT_EQ(Seat(kUserSeat).bidNumber, variant % 5);
    EXPECT_EQ(TaskInfoManager::Instance()->taskInfo.TrickCount, referee.tricks[kUserSeat]);
}

std::string VariantName(const testing::TestParamInfo<FullRoundTest::ParamType>& info) {
    const auto [mode, senior, newBanner] = info.param;
    return Format("{0}{1}{2}", std::array{"Solo", "Partner", "Competition"}[static_cast<int>(mode)],
                  senior ? "Senior" : "Junior", newBanner ? "WithBanner" : "");
}

INSTANTIATE_TEST_SUITE_P(AllTables, FullRoundTest,
                         testing::Combine(testing::ValuesIn(kGameModes), testing::Bool(), testing::Bool()),
                         VariantName);

using RoundTest = test::TableTest;

TEST_F(RoundTest, TheHandTakesInputOnlyInTheUsersTurn) {
    StartGame({.quickGame = false, .firstSeat = 0});
    RigHands({"h2 h3"});
    AwaitBidBoard();
    EXPECT_FALSE(IsTappable(InHand("h2")));
    Bid();
    Play("h2");
    // Stops at whichever comes first. Had h3 become tappable before the trick was judged, the
    // state checked next would differ.
    RunUntil([] { return State() == "checkMaxCard" || IsTappable(InHand("h3")); });
    EXPECT_EQ(State(), "checkMaxCard");
}

TEST_F(RoundTest, ARedealKeepsTheFirstSeatAndTheScores) {
    StartGame({.firstSeat = 0, .totals = SideTotals{{{.bags = 3, .points = 70}, {.bags = 1, .points = 40}}}});
    AwaitBidBoard();
    const std::string hand = test::NamesOf(Seat(kUserSeat).cardsInHand);

    GameFSM::Instance()->isReShuffle = true;
    AwaitState("reShuffle");
    AwaitDeal();
    EXPECT_NE(test::NamesOf(Seat(kUserSeat).cardsInHand), hand);
    EXPECT_EQ(Rules().firstMovePlayerIndex, 0);
    AwaitGone("BidBoard#");
    PlayRound();
    EXPECT_EQ(Rules().totals[0], (SideTotal{.bags = 3, .points = 70}));
}

// Twenty players who start on the same clock get twenty deals; one seed on another clock deals the same again.
TEST_F(RoundTest, TheRunsSeedDecidesTheDealAndTheClockDoesNot) {
    // Emptying the data folder between starts keeps a saved game or setting from influencing the
    // next deal.
    const auto firstHand = [this] {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(entry);
        StartGame({.firstSeat = 0});
        return test::NamesOf(Seat(kUserSeat).cardsInHand);
    };
    std::set<std::string> hands;
    for (int seed = 1; seed <= 20; ++seed) {
        options.seed = seed;
        hands.insert(firstHand());
    }
    // Equal hands would collapse in the set, so twenty entries mean twenty different deals.
    EXPECT_EQ(hands.size(), 20u);

    options.seed = 7;
    const std::string hand = firstHand();
    *options.clock += std::chrono::milliseconds(1);
    EXPECT_EQ(firstHand(), hand);
}

}  // namespace
}  // namespace spades
