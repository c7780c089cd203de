#pragma once

#include <array>
#include <vector>

#include "core/cards/AllPlayerCardSuitInfo.h"
#include "core/cards/Card.h"
#include "progression/goals/TaskInfo.h"

namespace spades {

// When a snapshot was taken: as the user starts to bid, or as the user's turn to play begins.
enum class CancelType { CallBid, DropCard };

// One snapshot of the round in progress. A card is its deck index.
struct CancelInit {
    static constexpr int kNone = -1;
    template <class T>
    using BySeat = std::array<T, kSeatCount>;
    static constexpr BySeat<int> kNoneOfFour{kNone, kNone, kNone, kNone};

    AllPlayerCardSuitInfo stateInfo;
    CancelType cancelType = CancelType::CallBid;

    // --- The trick. A CallBid snapshot leaves the two spade flags and the cards' seats as they are here.
    int firstMovePlayerIndex = 0;
    bool spadesBroken = false;
    int cardSuitThisTurn = 0;
    // The cards on the table in the order played, and their seats.
    BySeat<int> cardsInDropPoolIndexInCardsList = kNoneOfFour;
    BySeat<int> cardsInDropPoolPlayerIndex = kNoneOfFour;
    int turnsCount = 0;
    int maxCardNowIndexInCardsList = kNone;
    int nowMovePlayer = 0;
    bool hasPlaySBAnima = false;
    int nowFinishedAnimaCards = 0;
    bool hasBeenPlaySBrokeEmotion = false;
    bool firstAchieveGoalBid = false;

    // --- The bid chain, in a CallBid snapshot only.
    int cardIndex = 0;
    int playerIndex = 0;
    bool isFirst = false;
    bool isEndGiveCards = false;
    bool isEndBid = false;

    // --- The seats.
    BySeat<int> playerCallBidNum{};
    BySeat<int> getCardTrick{};
    BySeat<bool> hasBeenDropCard{};
    BySeat<int> dropCardThisTurn = kNoneOfFour;
    BySeat<bool> hasBeenCallBid{};
    // A played card leaves its slot at kNone.
    BySeat<std::array<int, kHandSize>> cardsInHandsEachPlayer{};
    BySeat<LegalSuits> legalCardSuitsEachPlayer{};

    // --- What the user can tell of the suits. Without the counts, the table is not restored either.
    std::vector<int> dropCardCountList;
    BySeat<std::vector<bool>> cardSuitsStateEachPlayer;

    TaskInfo taskInfo;

    // Fills the snapshot from the live game, as its cancelType asks; and writes it back.
    void SetPro();
    void ReadPro() const;

    // Whether a round could have stood like this at the user's turn. Ask before restoring one from a file.
    bool IsPossible() const;
    void Describe(engine::JsonRecord& r);

private:
    void SetCardInEachPlayer();
    void ReadTrick() const;
    void ReadSeat(int seat) const;
};

}  // namespace spades
