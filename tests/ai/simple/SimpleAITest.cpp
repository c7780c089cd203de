/*
 * Seats SimpleAI at a bare table and checks that its bid heeds the partner's and that its hint
 * leaves the hand whole.
 */
#include "ai/simple/SimpleAI.h"

#include "support/BareTable.h"

namespace {

using namespace spades;

class SimpleAITest : public test::BareTable {
protected:
    static SimpleAI& AiOf(int seat, GameMode mode) {
        BeginGame(mode);
        SimpleAI& ai = *Seat(seat).GetNode().Add<SimpleAI>();
        ai.SetPartner();
        return ai;
    }
};

TEST_F(SimpleAITest, ATeamNeverBidsMoreThanThirteen) {
    Hold(1, "s14 s13 s9 s5 s3 h14 h13 h7 c12 c4 c2 d8 d6");
    Seat(3).bidNumber = 9;
    AiOf(1, GameMode::Solo).CallBid();
    EXPECT_EQ(Seat(1).bidNumber, 6);
    AiOf(1, GameMode::Part).CallBid();
    // The hand is worth 6, but 9 + 6 = 15 is over thirteen, so 13 - 9 = 4 is bid.
    EXPECT_EQ(Seat(1).bidNumber, 4);
    EXPECT_EQ(TakeLog("超过十三了！"), 1);
}

TEST_F(SimpleAITest, TheHintIsASeniorsCardAndIsNotPlayed) {
    SimpleAI& ai = AiOf(0, GameMode::Part);
    for (int seat = 0; seat < kSeatCount; ++seat) Seat(seat).bidNumber = 3;
    Hold(0, "h2 h9 h11 h13");
    Hold(1, "h10");
    Lay(3, "h8");
    // The next seat holds h10, so h9 would lose and h11 is the lowest that wins.
    EXPECT_EQ(ai.GetDropCard(), test::CardsNamed("h11").front());
    EXPECT_EQ(Seat(0).HeldCards().size(), 4u);
}

}  // namespace
