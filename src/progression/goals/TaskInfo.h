#pragma once

namespace engine {
class JsonRecord;
}

namespace spades {

// What the user did in this round and in the game so far. Achievements and daily tasks are judged against it, and
// every undo snapshot stores it under these names and in this order.
struct TaskInfo {
    // Of this round. Tricks won by the user, and by the user's side.
    int TrickCount = 0;
    int TeamTrickCount = 0;
    // By the winning card's suit, and by its number (up to 6, up to 10).
    int GetTrickCountByClub = 0;
    int GetTrickCountByDiamond = 0;
    int GetTrickCountByHeart = 0;
    int GetTrickCountBySpades = 0;
    int GetTrickCountByRank6 = 0;
    int GetTrickCountByRank10 = 0;
    // By the number of spades in the trick.
    int Has1SpadesTrick = 0;
    int Has2SpadesTrick = 0;
    int Has3SpadesTrick = 0;
    int Has4SpadesTrick = 0;
    // Won with a spade, by the suit led.
    int TrumpSpadesCount = 0;
    int TrumpHeartCount = 0;
    int TrumpDiamondCount = 0;
    int TrumpClubCount = 0;
    bool GetTrickByS2 = false;

    int BidNum = 0;
    int TeamBidNum = 0;
    // The user's hand when the bidding ended.
    int PlaySpadesCount = 0;
    int PlayHeartCount = 0;
    int PlayClubCount = 0;
    int PlayDiamondCount = 0;
    bool CallNil = false;
    bool BreakSpades = false;

    // Like every field that ends in ThisGame, it lasts until the game ends.
    bool BidLess4ThisGame = false;

    // Rewritten at every round end.
    int RoundCount = 0;
    int RoundPoint = 0;
    int GamePoint = 0;
    int AllBags = 0;

    // Of this round.
    bool AIBurstNil = false;
    bool AIMissBid = false;
    bool PartNerGetNil = false;

    bool MissBidThisGame = false;
    bool HasGetNilThisGame = false;
    bool HasBurstNilThisGame = false;
    bool PartnerBurstNilThisGame = false;
    bool AIBurstNilThisGame = false;
    bool GetBagFineThisGame = false;
    bool AIGetBagFineThisGame = false;

    // Rewritten at every round end.
    bool GameEnd = false;
    bool GameWin = false;
    bool AllGet100 = false;
    bool AllGet200 = false;
    bool AINegative = false;
    bool Lead100Points = false;
    bool Lead130Points = false;

    // Daily tasks completed by this round.
    int CompleteDailyCount = 0;

    void CopyTaskInfo(const TaskInfo& other) { *this = other; }
    // Clears the fields of the round.
    void RevertOnRoundEnd();
    void RevertOnGameEnd() { *this = {}; }

    void Describe(engine::JsonRecord& r);
    bool operator==(const TaskInfo&) const = default;
};

}  // namespace spades
