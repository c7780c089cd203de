/*
 * Turns the game's events into the counters and flags of one TaskInfo, which the goal rules then
 * read. A round starts with OnBidEnd, adds up its tricks in OnGetTrick and is summed up by one of
 * the OnRoundEnd overloads, followed by the points, the bags and OnGameEnd. RevertTaskInfo comes
 * last, as it wipes what the rules need. Flags of the whole game are mostly joined with |=, so
 * that a later round cannot take them back.
 */
#include "progression/goals/TaskInfoManager.h"

#include <algorithm>

#include "core/cards/PlayerController.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/scoring/FinishGameManger.h"

namespace spades {

namespace {

using Counter = int TaskInfo::*;

// By CardSuit value.
constexpr std::array<Counter, kSuitCount> kHeldOfSuit{&TaskInfo::PlaySpadesCount, &TaskInfo::PlayHeartCount,
                                                      &TaskInfo::PlayDiamondCount, &TaskInfo::PlayClubCount};
// Indexed by suit value, so the order must follow CardSuit and not the order of the members in
// TaskInfo.
constexpr std::array<Counter, kSuitCount> kWonWithSuit{
    &TaskInfo::GetTrickCountBySpades, &TaskInfo::GetTrickCountByHeart, &TaskInfo::GetTrickCountByDiamond,
    &TaskInfo::GetTrickCountByClub};
constexpr std::array<Counter, kSuitCount> kTrumpedLead{&TaskInfo::TrumpSpadesCount, &TaskInfo::TrumpHeartCount,
                                                       &TaskInfo::TrumpDiamondCount, &TaskInfo::TrumpClubCount};
// For one to four spades.
constexpr std::array<Counter, kSeatCount> kWonHoldingSpades{&TaskInfo::Has1SpadesTrick, &TaskInfo::Has2SpadesTrick,
                                                            &TaskInfo::Has3SpadesTrick, &TaskInfo::Has4SpadesTrick};

void NoteBagFine(bool& finedThisGame, bool bagFine) {
    // Once set, the flag lasts while the penalty is open; with the penalty closed it is forced to
    // false.
    finedThisGame = GameConstThisGame::GetBagPenaltyOpen() && (finedThisGame || bagFine);
}

// What a round's end means in every mode.
void NoteRound(TaskInfo& info, const PointRoundInfo& round, bool madeNil, bool brokeNil) {
    info.RoundCount = round.roundId;
    // Bags held before the round plus those it brought: 3 and 2 give 5, which
    // Win4GameWithSandbagLessFive still counts.
    info.AllBags = round.before[0].bags + round.sides[0].bags;
    info.MissBidThisGame |= brokeNil || round.sides[0].points < 0;
    info.HasGetNilThisGame |= madeNil;
    info.HasBurstNilThisGame |= brokeNil;

    const auto failed = [](const SideResult& side) { return side.points < 0; };
    // Side 0 is the user's, so the search starts at 1. AIBurstNil must be final by now, which is
    // why both callers set it before they call NoteRound.
    info.AIMissBid |= info.AIBurstNil || std::any_of(round.sides.begin() + 1, round.sides.end(), failed);
    info.AIBurstNilThisGame |= info.AIBurstNil;
}

}  // namespace

void TaskInfoManager::OnBidEnd() {
    const PlayerInfo& user = PlayerController::Seat(kUserSeat);
    // Without teams the partner adds 0, so TeamBidNum equals BidNum.
    const int partnerBid = GameConstThisGame::IsTeamGame() ? PlayerController::Seat(kPartnerSeat).bidNumber : 0;
    taskInfo.BidNum = user.bidNumber;
    taskInfo.TeamBidNum = user.bidNumber + partnerBid;
    taskInfo.CallNil = user.bidNumber == 0;
    taskInfo.BidLess4ThisGame |= user.bidNumber <= 4;

    const SuitCounts held = user.HeldCounts();
    for (int suit = 0; suit < kSuitCount; ++suit) taskInfo.*kHeldOfSuit[suit] = held[suit];
}

void TaskInfoManager::OnGetTrick(std::span<const CardHandle> dropPoolCardList, const CardInstance& curMaxCard) {
    const int winner = curMaxCard.owner->playerID;
    // Tricks of other sides are not counted at all; a partner's trick gets as far as
    // TeamTrickCount and stops at the next check.
    if (SideOf(winner, GameConstThisGame::Get().gameMode) != 0) return;
    ++taskInfo.TeamTrickCount;
    if (winner != kUserSeat) return;

    ++taskInfo.TrickCount;
    ++(taskInfo.*kWonWithSuit[SuitValue(curMaxCard.cardSuit)]);
    if (curMaxCard.IsSpade()) {
        taskInfo.GetTrickByS2 |= curMaxCard.number == 2;
        // Counts by the suit led, not the one that won: a spade taking a heart lead raises both
        // GetTrickCountBySpades and TrumpHeartCount.
        ++(taskInfo.*kTrumpedLead[SuitValue(GameController::GetInstance().GetCurTurnCardSuit())]);
    }
    if (curMaxCard.number <= 6) ++taskInfo.GetTrickCountByRank6;
    if (curMaxCard.number <= 10) ++taskInfo.GetTrickCountByRank10;

    const int spades = GetAssignedCardSuitCount(dropPoolCardList, CardSuit::Spade);
    // Three spades go to index 2, Has3SpadesTrick. A trick without spades is skipped, as it would
    // ask for index -1.
    if (spades > 0) ++(taskInfo.*kWonHoldingSpades.at(spades - 1));
}

// Goes by sides: a bonus above 0 is read as a broken nil and one below 0 as a made nil. The
// partner's flags are cleared, since no partner is looked at here.
void TaskInfoManager::OnRoundEnd(const SPointRoundInfo& round) {
    const auto brokeNil = [](const SideResult& side) { return side.bonus > 0; };
    taskInfo.AIBurstNil |= std::any_of(round.sides.begin() + 1, round.sides.end(), brokeNil);
    taskInfo.PartNerGetNil = taskInfo.PartnerBurstNilThisGame = false;
    NoteRound(taskInfo, round, round.sides[0].bonus < 0, brokeNil(round.sides[0]));
}

// A team's nil counter cannot tell the partners' nils apart, so this goes by the seats.
void TaskInfoManager::OnRoundEnd(const PCPointRoundInfo& round) {
    const SeatResult& partner = round.seats[kPartnerSeat];
    // CallNil comes from OnBidEnd, and with it a single trick decides between a made and a broken
    // nil.
    const bool tookTrick = round.seats[kUserSeat].tricks > 0;
    taskInfo.AIBurstNil |= round.seats[1].BrokeNil() || round.seats[3].BrokeNil();
    taskInfo.PartNerGetNil |= partner.MadeNil();
    taskInfo.PartnerBurstNilThisGame |= partner.BrokeNil();
    // A partner's broken nil also counts as a missed bid for the user, even if the side's points
    // stay positive.
    taskInfo.MissBidThisGame |= partner.BrokeNil();
    NoteRound(taskInfo, round, taskInfo.CallNil && !tookTrick, taskInfo.CallNil && tookTrick);
}

void TaskInfoManager::OnCalculatePoint(int roundPoint, int gamePoint) {
    taskInfo.RoundPoint = roundPoint;
    taskInfo.GamePoint = gamePoint;
}

void TaskInfoManager::OnPlayerGetBag(bool bagFine) {
    NoteBagFine(taskInfo.GetBagFineThisGame, bagFine);
}

void TaskInfoManager::OnAIGetBag(bool bagFine) {
    NoteBagFine(taskInfo.AIGetBagFineThisGame, bagFine);
}

void TaskInfoManager::OnGameEnd() {
    const GameController& game = GameController::GetInstance();
    taskInfo.GameEnd = FinishGameManger::Instance()->CheckGameEnd();
    // False until the game is over, whatever playerWin holds at that moment.
    taskInfo.GameWin = taskInfo.GameEnd && game.playerWin;

    // Leaves out totals beyond the mode's sides, which would otherwise distort the lowest and
    // highest.
    const auto sides = std::span(game.totals).first(SideCount(GameConstThisGame::Get().gameMode));
    const auto [lowest, highest] = std::ranges::minmax(sides, {}, &SideTotal::points);
    taskInfo.AllGet100 = lowest.points >= 100;
    taskInfo.AllGet200 = lowest.points >= 200;
    taskInfo.AINegative = highest.points < 0;
    // Measured against the lowest side: 310 to 205 is a lead of 105, which sets this flag but not
    // Lead130Points.
    taskInfo.Lead100Points = sides[0].points - lowest.points >= 100;
    taskInfo.Lead130Points = sides[0].points - lowest.points >= 130;
}

void TaskInfoManager::RevertTaskInfo() {
    // GameEnd is itself a field of the record, so OnGameEnd must have run for this round before
    // the choice is made.
    taskInfo.GameEnd ? taskInfo.RevertOnGameEnd() : taskInfo.RevertOnRoundEnd();
}

int TaskInfoManager::GetAssignedCardSuitCount(std::span<const CardHandle> cardList, CardSuit requireCardSuit) {
    // Empty handles are passed over, so the list may have gaps.
    const auto matches = [=](const CardHandle& card) { return card && card->cardSuit == requireCardSuit; };
    return static_cast<int>(std::ranges::count_if(cardList, matches));
}

}  // namespace spades
