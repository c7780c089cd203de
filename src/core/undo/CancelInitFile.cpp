/*
 * Judges whether a stored snapshot could be a real moment of a round, and names its fields for the
 * file. IsPossible runs three checks that build on each other: single figures in range, no card in
 * two places, and then seats, table and hands agreeing with the trick count. Describe lists the
 * fields under fixed keys.
 */
#include <algorithm>
#include <bitset>

#include "core/undo/CancelInit.h"
#include "engine/core/Strings.h"
#include "engine/storage/JsonRecord.h"

namespace spades {

namespace {

constexpr int kNone = CancelInit::kNone;

constexpr bool IsBelow(int value, int bound) {
    return value >= 0 && value < bound;
}

bool AreFiguresInRange(const CancelInit& s) {
    // A seat can take anything from no trick to every trick; IsBelow excludes its bound, hence the
    // one added.
    const auto isTrickCount = [](int count) { return IsBelow(count, kTricksPerRound + 1); };
    const auto hasAllSuits = [](const auto& bySuit) { return std::ssize(bySuit) == kSuitCount; };
    // Matters only when the counts are present, as ReadPro leaves both lists alone without them.
    const bool suitsKnown = hasAllSuits(s.dropCardCountList) &&
                            std::ranges::all_of(s.dropCardCountList, isTrickCount) &&
                            std::ranges::all_of(s.cardSuitsStateEachPlayer, hasAllSuits);
    // nowMovePlayer and playerIndex may equal kSeatCount, one past the last seat, while turnsCount
    // has to stay below a full round.
    return IsBelow(s.firstMovePlayerIndex, kSeatCount) && IsBelow(s.cardSuitThisTurn, kSuitCount) &&
           IsBelow(s.turnsCount, kTricksPerRound) && IsBelow(s.nowMovePlayer, kSeatCount + 1) &&
           IsBelow(s.playerIndex, kSeatCount + 1) &&
           (s.maxCardNowIndexInCardsList == kNone || IsBelow(s.maxCardNowIndexInCardsList, kDeckSize)) &&
           std::ranges::all_of(s.playerCallBidNum, isTrickCount) && std::ranges::all_of(s.getCardTrick, isTrickCount) &&
           (s.dropCardCountList.empty() || suitsKnown);
}

bool AreCardsDistinct(const CancelInit& s) {
    std::bitset<kDeckSize> seen;
    const auto isNew = [&](int card) {
        if (card == kNone) return true;
        // The range test comes first because the bitset's index operator does not check its
        // argument. `seen` is shared by both calls below, so a card that is on the table and in a
        // hand is caught too.
        if (!IsBelow(card, kDeckSize) || seen[card]) return false;
        seen.set(card);
        return true;
    };
    return std::ranges::all_of(s.cardsInDropPoolIndexInCardsList, isNew) &&
           std::ranges::all_of(s.cardsInHandsEachPlayer,
                               [&](const auto& hand) { return std::ranges::all_of(hand, isNew); });
}

// Exactly the seats from the leader up to the user have a card on the table, and every hand holds the rest.
bool IsAtUsersTurn(const CancelInit& s) {
    const bool playing = s.cancelType == CancelType::DropCard;
    // The user is seat 0, so with seat 2 leading, (4 - 2) % 4 = 2 cards lie on the table, from
    // seats 2 and 3; with the user leading, none.
    const int onTable = playing ? (kSeatCount - s.firstMovePlayerIndex) % kSeatCount : 0;
    int tricks = 0;
    for (int place = 0; place < kSeatCount; ++place) {
        const int seat = (s.firstMovePlayerIndex + place) % kSeatCount;
        const bool played = place < onTable;
        const int card = s.cardsInDropPoolIndexInCardsList[place];
        const auto emptySlots = std::ranges::count(s.cardsInHandsEachPlayer[seat], kNone);
        // `played` counts as 1: after 5 tricks a seat with a card on the table has 6 empty slots,
        // the others 5. For a seat yet to play, `card` and its dropCardThisTurn are both kNone.
        if ((card != kNone) != played || s.hasBeenDropCard[seat] != played || s.dropCardThisTurn[seat] != card ||
            (played && s.cardsInDropPoolPlayerIndex[place] != seat) || emptySlots != s.turnsCount + played) {
            return false;
        }
        tricks += s.getCardTrick[seat];
    }
    // Each finished trick went to one seat, so the seats' tricks add up to the count. A bid
    // snapshot has to come before the first trick.
    return tricks == s.turnsCount && s.nowFinishedAnimaCards == onTable &&
           (playing ? s.nowMovePlayer == kUserSeat : s.turnsCount == 0);
}

}  // namespace

bool CancelInit::IsPossible() const {
    // The range check must stay first: IsAtUsersTurn derives array indexes from
    // firstMovePlayerIndex.
    return AreFiguresInRange(*this) && AreCardsDistinct(*this) && IsAtUsersTurn(*this);
}

void CancelInit::Describe(engine::JsonRecord& r) {
    // The file counts the seats from 1.
    const auto eachSeat = [&](std::string_view name, auto& bySeat) {
        for (int seat = 0; seat < kSeatCount; ++seat) r(engine::Format(name, seat + 1), bySeat[seat]);
    };
    r("stateInfo", stateInfo);
    r("cancelType", cancelType);
    r("firstMovePlayerIndex", firstMovePlayerIndex);
    r("spadesBroken", spadesBroken);
    r("cardSuitThisTurn", cardSuitThisTurn);
    r("cardsInDropPoolIndexInCardsList", cardsInDropPoolIndexInCardsList);
    r("cardsInDropPoolPlayerIndex", cardsInDropPoolPlayerIndex);
    r("turnsCount", turnsCount);
    r("maxCardNowIndexInCardsList", maxCardNowIndexInCardsList);
    r("nowMovePlayer", nowMovePlayer);
    r("hasPlaySBAnima", hasPlaySBAnima);
    r("nowFinishedAnimaCards", nowFinishedAnimaCards);
    r("hasBeenPlaySBrokeEmotion", hasBeenPlaySBrokeEmotion);
    r("firstAchieveGoalBid", firstAchieveGoalBid);
    r("cardIndex", cardIndex);
    r("playerIndex", playerIndex);
    r("isFirst", isFirst);
    r("isEndGiveCards", isEndGiveCards);
    r("isEndBid", isEndBid);
    r("playerCallBidNum", playerCallBidNum);
    r("getCardTrick", getCardTrick);
    r("hasBeenDropCard", hasBeenDropCard);
    r("dropCardThisTurn", dropCardThisTurn);
    r("hasBeenCallBid", hasBeenCallBid);
    eachSeat("cardsInHandsPlayer{0}", cardsInHandsEachPlayer);
    eachSeat("legalCardSuitsPlayer{0}", legalCardSuitsEachPlayer);
    r("dropCardCountList", dropCardCountList);
    eachSeat("cardSuitsStatePlayer{0}", cardSuitsStateEachPlayer);
    r("taskInfo", taskInfo);
}

}  // namespace spades
