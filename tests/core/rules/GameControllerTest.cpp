/*
 * Checks the card rules on a bare table: which cards are legal, who takes a trick, how cards rank
 * and which seat leads. Lay puts a trick down from the given seat onwards, wrapping from seat 3 to
 * seat 0, and the controller then judges that shared table, so the cards must lie there before it
 * is asked.
 */
#include "core/rules/GameController.h"

#include <set>

#include "core/rules/GameData.h"
#include "core/rules/TrickRules.h"
#include "support/BareTable.h"

namespace spades {
namespace {

using GameControllerTest = test::BareTable;

TEST_F(GameControllerTest, LegalCards) {
    const struct {
        const char* hand;
        const char* trick;
        bool spadesBroken;
        const char* legal;
    } cases[] = {
        {"s14 s3 h2", "", false, "h2"},      {"s14 s3 h2", "", true, "s14 s3 h2"},
        {"s14 s3", "", false, "s14 s3"},     {"s14 c9 c2 d5", "c4", true, "c9 c2"},
        {"s14 c9 c2 d5", "d4", false, "d5"}, {"s14 c9 d5", "h4", false, "s14 c9 d5"},
    };
    // With c4 led the hand must follow, which leaves c9 c2. With h4 led and no heart held every
    // card is legal, even s14 while spades are unbroken.
    for (const auto& c : cases) {
        Hold(0, c.hand);
        Lay(3, c.trick);
        Game().spadesBroken = c.spadesBroken;
        Seat(0).SetLegalCardSuit(Game().cardSuitThisTurn);
        EXPECT_EQ(test::NamesOf(Seat(0).legalCards), c.legal) << c.hand << " after " << c.trick;
    }
}

TEST_F(GameControllerTest, TheHighestSpadeWinsElseTheHighestOfTheLedSuit) {
    const std::pair<const char*, int> winners[] = {
        {"h13 s2 h14 s14", 0}, {"h13 s2 h14 h3", 2}, {"h5 h9 h7 h2", 2}, {"d2 h14 c14 c13", 1}, {"c3 d14 c4 h9", 3}};
    // Seat 1 leads, so the fourth card belongs to seat 0: in the first row its s14 beats s2 from
    // seat 2. In the fourth row d2 wins because c14 and h14 are neither spades nor of the led
    // suit.
    for (const auto& [trick, seat] : winners) {
        Lay(1, trick);
        // Tricks add up over the rows and seat 2 wins two of them, so only the difference can be
        // checked.
        const int before = Seat(seat).getCardTrick;
        EXPECT_EQ(Game().JudgeCardTrick()->playerID, seat) << trick;
        EXPECT_EQ(Game().maxCardNow->owner->playerID, seat) << trick;
        EXPECT_EQ(Seat(seat).getCardTrick, before + 1);
    }

    // Three cards are no full trick, so there is no winner yet.
    Lay(1, "h2 h3 h4");
    EXPECT_FALSE(Game().JudgeCardTrick());
}

TEST_F(GameControllerTest, CardValues) {
    Lay(0, "h2");
    const Cards cards = test::CardsNamed("s5 h13 c14");
    // Hearts are led: a spade gets 10000 on top of its rank, the led suit 1000 and other suits
    // nothing, so h13 gives 1013.
    EXPECT_EQ(Game().GetCardValue(*cards[0]), 10005);
    EXPECT_EQ(Game().GetCardValue(*cards[1]), 1013);
    EXPECT_EQ(Game().GetCardValue(*cards[2]), 14);
    EXPECT_EQ(cards[0]->CardValue(CardSuit::Heart), 1'000'500);
    EXPECT_EQ(cards[1]->CardValue(CardSuit::Heart), 101'300);
    EXPECT_EQ(cards[2]->CardValue(CardSuit::Heart), 11'400);
}

TEST_F(GameControllerTest, TheFirstSeatIsRestoredThenPassesRound) {
    GameData::SetInt(GameData::curFirstMoveIndexKey, 2);
    // Each pass is one round. The first must take the stored seat 2 as it is, and only later ones
    // move on, with 3 followed by 0.
    for (const int expected : {2, 3, 0, 1, 2}) {
        Game().RandomIndex();
        Game().SetRoundEndState();
        EXPECT_EQ(Game().firstMovePlayerIndex, expected);
        EXPECT_EQ(GameData::GetInt(GameData::curFirstMoveIndexKey), expected);
    }

    Game().SetRoundEnd(true);
    EXPECT_FALSE(GameData::HasKey(GameData::curFirstMoveIndexKey));
}

TEST_F(GameControllerTest, AStoredFirstSeatOutOfRangeIsDrawnAnew) {
    std::set<int> seats;
    // Both sides of the range 0 to 3 are tried in turn. Forty even draws miss some seat only about
    // 4 times in 100000.
    for (int i = 0; i < 40; ++i) {
        GameData::SetInt(GameData::curFirstMoveIndexKey, i % 2 == 0 ? 4 : -1);
        Game().RandomIndex();
        seats.insert(Game().firstMovePlayerIndex);
    }
    EXPECT_EQ(seats, (std::set{0, 1, 2, 3}));
}

}  // namespace
}  // namespace spades
