/*
 * Checks the snapshot that undo goes back to: the keys it is stored under, and the test that tells
 * a possible table from a damaged one. Both start from the same valid snapshot, built by
 * FirstTurn. The damage cases each spoil one value of a fresh copy, so a refusal can be traced to
 * a single rule.
 */
#include "core/undo/CancelInit.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "engine/storage/JsonRecord.h"

namespace spades {
namespace {

// The user's turn in the first trick, which seat 3 has led with card 39.
CancelInit FirstTurn() {
    CancelInit s;
    s.cancelType = CancelType::DropCard;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        auto& hand = s.cardsInHandsEachPlayer[seat];
        // Each seat gets 13 cards in a row: seat 2, for example, holds 26 to 38.
        std::iota(hand.begin(), hand.end(), seat * kHandSize);
    }
    // The played card must agree in several places: it leaves the hand of seat 3, lies first in
    // the pool with seat 3 as its owner, and is that seat's card for this turn. Changing just one
    // of these makes the snapshot impossible.
    s.firstMovePlayerIndex = s.cardsInDropPoolPlayerIndex[0] = 3;
    s.cardsInDropPoolIndexInCardsList[0] = s.dropCardThisTurn[3] = 39;
    s.cardsInHandsEachPlayer[3][0] = CancelInit::kNone;
    s.hasBeenDropCard[3] = true;
    // One card lies in the pool, so one card animation has to be finished.
    s.nowFinishedAnimaCards = 1;
    return s;
}

TEST(CancelInit, IsStoredWithItsKeysInOrder) {
    const engine::Json stored = engine::ToJson(FirstTurn());
    std::string keys;
    for (const auto& member : stored.Members()) keys += member.first + " ";
    // The whole list is compared, so a key that is renamed, moved, added or dropped fails here.
    EXPECT_EQ(keys,
              "stateInfo cancelType firstMovePlayerIndex spadesBroken cardSuitThisTurn cardsInDropPoolIndexInCardsList "
              "cardsInDropPoolPlayerIndex turnsCount maxCardNowIndexInCardsList nowMovePlayer hasPlaySBAnima "
              "nowFinishedAnimaCards hasBeenPlaySBrokeEmotion firstAchieveGoalBid cardIndex playerIndex isFirst "
              "isEndGiveCards isEndBid playerCallBidNum getCardTrick hasBeenDropCard dropCardThisTurn hasBeenCallBid "
              "cardsInHandsPlayer1 cardsInHandsPlayer2 cardsInHandsPlayer3 cardsInHandsPlayer4 legalCardSuitsPlayer1 "
              "legalCardSuitsPlayer2 legalCardSuitsPlayer3 legalCardSuitsPlayer4 dropCardCountList "
              "cardSuitsStatePlayer1 cardSuitsStatePlayer2 cardSuitsStatePlayer3 cardSuitsStatePlayer4 taskInfo ");
    EXPECT_EQ(stored.At("cancelType").Write(), "1");
    // Stored hands are numbered from 1, so player 4 is seat 3. The played card leaves -1 in its
    // slot, and the others keep their places.
    EXPECT_EQ(stored.At("cardsInHandsPlayer4").Write(), "[-1,40,41,42,43,44,45,46,47,48,49,50,51]");
}

TEST(CancelInit, RefusesWhatNoRoundCouldHaveLeft) {
    // Without this check every row below could pass merely because the starting snapshot was
    // refused.
    ASSERT_TRUE(FirstTurn().IsPossible());
    // Cards run from 0 to 51 and seats from 0 to 3, so 52 and 4 are just past the end. Seat 1
    // normally has card 17 in slot 4; putting 0 there repeats a card of seat 0. Seat 2 has not
    // played, so an empty slot leaves it a card short, and no trick can be won while the first is
    // still open.
    const std::pair<const char*, std::function<void(CancelInit&)>> damages[] = {
        {"no such card", [](auto& s) { s.cardsInHandsEachPlayer[1][4] = 52; }},
        {"a card in two hands", [](auto& s) { s.cardsInHandsEachPlayer[1][4] = 0; }},
        {"a card held and played", [](auto& s) { s.cardsInHandsEachPlayer[0][0] = 39; }},
        {"a hand one short", [](auto& s) { s.cardsInHandsEachPlayer[2][0] = CancelInit::kNone; }},
        {"no such leader", [](auto& s) { s.firstMovePlayerIndex = -1; }},
        {"no such owner", [](auto& s) { s.cardsInDropPoolPlayerIndex[0] = 4; }},
        {"no such suit", [](auto& s) { s.cardSuitThisTurn = 4; }},
        {"no such best card", [](auto& s) { s.maxCardNowIndexInCardsList = -2; }},
        {"a bid of 14", [](auto& s) { s.playerCallBidNum[1] = 14; }},
        {"a trick from nowhere", [](auto& s) { s.getCardTrick[0] = 1; }},
        {"a card that never lands", [](auto& s) { s.nowFinishedAnimaCards = 0; }},
        {"five suits", [](auto& s) { s.dropCardCountList.assign(5, 0); }},
    };
    for (const auto& [name, damage] : damages) {
        CancelInit snapshot = FirstTurn();
        damage(snapshot);
        EXPECT_FALSE(snapshot.IsPossible()) << name;
    }
}

}  // namespace
}  // namespace spades
