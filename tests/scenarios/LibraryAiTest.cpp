/*
 * Runs whole games with the library's behaviour trees choosing for the computer seats, and checks
 * that the library's own record of the hands stays in step with the table. The fixture switches
 * the library on before the game starts. Tests then compare card counts after rounds, an undo and
 * a restart, and read the log to see which choices the trees made.
 */
#include "ai/adapters/CardInfo.h"
#include "ai/library/AIManager.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"
#include "support/TableTest.h"

namespace spades {
namespace {

using rule_ai::AIManager;

constexpr std::string_view kCardChosen = "[AI]可出牌数量：";
// The three seats other than the user's play 52 - 13 = 39 cards a round.
constexpr int kComputerCards = kDeckSize - kHandSize;

// The host logs an error for each missing or illegal card, which fails the test.
class LibraryAiTest : public test::TableTest {
protected:
    LibraryAiTest() { options.libraryAi = true; }

    static void ExpectLibraryKnowsTheHands() {
        for (int seat = 0; seat < kSeatCount; ++seat) {
            EXPECT_EQ(AIManager::CardsOf(IndexToPlayer(seat)).GetTotalNums(), std::ssize(Seat(seat).HeldCards()))
                << "seat " << seat;
        }
    }
};

class LibraryAiModeTest : public LibraryAiTest, public testing::WithParamInterface<GameMode> {};

TEST_P(LibraryAiModeTest, TheTreesBidAndPlayEveryComputerCardOfAWholeGame) {
    StartGame({.mode = GetParam(), .firstSeat = 1});
    AwaitBidBoard();
    // As seat 1 bids first, all three computer seats have bid by the time the user's board
    // appears. Asking the library again must give the same numbers.
    for (int seat = 1; seat < kSeatCount; ++seat) {
        EXPECT_EQ(Seat(seat).bidNumber, AIManager::Instance()->BidSuggest(IndexToPlayer(seat)));
    }
    const int rounds = PlayGame();
    // One log line for each computer card: a game of two rounds must give 78.
    EXPECT_EQ(TakeLog(kCardChosen), rounds * kComputerCards);
    EXPECT_GT(TakeLog(IsTeamMode(GetParam()) ? "[AI]Execute [TeamFollow]" : "[AI]Execute [SoloFollow]"), 0);
    ExpectLibraryKnowsTheHands();

    // The next deal must replace the library's hands of the finished round.
    CloseScoreBoard();
    AwaitBidBoard();
    ExpectLibraryKnowsTheHands();
}
INSTANTIATE_TEST_SUITE_P(Modes, LibraryAiModeTest, testing::ValuesIn(kGameModes));

TEST_F(LibraryAiTest, TheLibraryFollowsAnUndoAndARestart) {
    StartGame({.newBanner = false});
    Bid();
    PlayTurns(3);
    AwaitTurn();
    Tap(BannerStrategy::FindGameModule()->GetCancelBtnWidget());
    AwaitTurn();
    // Three turns leave 10 of 13 cards, and the undo gives one back.
    EXPECT_EQ(Seat(kUserSeat).HeldCards().size(), 11u);
    ExpectLibraryKnowsTheHands();

    PlayTurns(2);
    AwaitTurn();
    Restart();
    AwaitDeal();
    AwaitTurn();
    ExpectLibraryKnowsTheHands();
    PlayOutRound();
}

TEST_F(LibraryAiTest, ARandomLegalCardStandsInForAMissingOrIllegalOne) {
    // Plays a spade whether it may or not, and nothing once it has none.
    assets.Write("Behaviours/team.xml", R"(<BehaviorTree><Sequence>
        <ResetCards/><ForceSuit suit="SPADES"/><RandomAvailableCard/></Sequence></BehaviorTree>)");
    StartGame();
    PlayRound();
    // Taking these lines also marks them as expected, since they would otherwise fail the test.
    EXPECT_GT(TakeLog("got the illegal SPADES__"), 0);
    EXPECT_GT(TakeLog("got no card"), 0);
    ExpectLibraryKnowsTheHands();
}

}  // namespace
}  // namespace spades
