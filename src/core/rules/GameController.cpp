/*
 * Drives the tricks of a round, from the choice of the first seat to the pause before the next
 * trick. MoveByOrderOneTurn plays the computer seats in two halves around the user's card, and the
 * user's hasBeenDropCard tells which half is due. Both halves run through PlayComputerSeats, which
 * moves nowMovePlayerIndex on. JudgeCardTrick credits the winner, while CheckFinished resets the
 * seats' flags and schedules GotoNextTurn. The best card follows from cardsInDropPool and
 * cardSuitThisTurn, so both must be current before a winner is asked for.
 */
#include "core/rules/GameController.h"

#include "ai/simple/SimpleAI.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameData.h"
#include "core/rules/TrickRules.h"
#include "core/scoring/RoundInfoList.h"
#include "engine/core/Random.h"
#include "framework/timing/DelayManager.h"
#include "progression/goals/TaskInfoManager.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/GuideManager.h"
#include "services/experiments/AIStrategy.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

namespace {

constexpr float kPauseBetweenTricks = 1;

// A game that was interrupted by a restart has left its seat behind.
int FirstSeatOfGame() {
    // In the tutorial the user sees all the others go first.
    if (GuideManager::Get().shouldShowPlayGuide) return kUserSeat + 1;
    const int stored = GameData::GetInt(GameData::curFirstMoveIndexKey, -1);
    // A missing key reads as -1 and fails the range check just as a damaged value does, so both
    // lead to a random seat.
    return stored >= 0 && stored < kSeatCount ? stored : Random().Below(kSeatCount);
}

}  // namespace

std::vector<int> GameController::CardIndicesOf(CardSuit suit, GameRule rule) {
    std::vector<int> indices;
    for (int index = 0; index < kDeckSize; ++index) {
        if (CardAt(index, rule).suit == suit) indices.push_back(index);
    }
    return indices;
}

// Deleting the stored seat lets the next game draw a new one. SetIsPlayingLastGame comes last
// because it also saves the store, and with it the changes made above.
void GameController::SetRoundEnd(bool ended) {
    roundEnd_ = ended;
    if (!ended) return;
    RoundInfoList::DeleteFile();
    GameData::SetInt(GameData::isRoundOverKey, 1);
    GameData::DeleteKey(GameData::curFirstMoveIndexKey);
    GameData::SetIsPlayingLastGame(false);
}

void GameController::GameControllerBigInit() {
    totals = {};
}

void GameController::GameControllerSmallInit() {
    turnsCount = 0;
    hasPlaySBAnima = hasDropSpade = spadesBroken = false;
    cardsInDropPool.clear();
    maxCardNow = nullptr;
}

// Within a game the first seat moves on by one each round, so 3 is followed by 0. This reads
// roundEnd_, so it must run before SetRoundEndState clears the flag.
void GameController::RandomIndex() {
    const int seat = roundEnd_ ? FirstSeatOfGame() : (lastFirstIndex + 1) % kSeatCount;
    firstMovePlayerIndex = lastFirstIndex = seat;
    GameData::SetInt(GameData::curFirstMoveIndexKey, seat);
}

const LegalSuits& GameController::RightCardSuit(PlayerInfo& player) const {
    return player.legalCardSuits = LegalSuitsToLead(player.HeldCounts(), spadesBroken);
}

const LegalSuits& GameController::RightCardSuit(PlayerInfo& player, int cardSuitIndex) const {
    return player.legalCardSuits = LegalSuitsToFollow(player.HeldCounts(), kSuitOrder.at(cardSuitIndex));
}

// A led card numbered 5 is worth 1005 and a spade numbered 2 is worth 10002. Spades are tested
// first, so they keep the higher bonus when they are led themselves.
int GameController::GetCardValue(const CardInstance& card) const {
    return card.number + (card.IsSpade() ? 10'000 : card.cardSuit == GetCurTurnCardSuit() ? 1'000 : 0);
}

// The copy keeps the order of play, so the winning position is also an index into cardsInDropPool.
// An empty pool makes at() throw, hence the checks in both callers.
CardHandle GameController::BestCardOfTrick() const {
    std::vector<Card> trick;
    for (const CardHandle& card : cardsInDropPool) trick.push_back(card->AsCard());
    return cardsInDropPool.at(WinningPosition(trick, GetCurTurnCardSuit()));
}

void GameController::SetMaxCardNow() {
    if (!cardsInDropPool.empty()) maxCardNow = BestCardOfTrick();
}

// Each call on a complete trick adds one to the winner's count, so call it once per trick. The
// pool and firstMovePlayerIndex are left as they are.
Handle<PlayerInfo> GameController::JudgeCardTrick() {
    if (std::ssize(cardsInDropPool) < kSeatCount) {
        Log("还有玩家没有出牌！");
        return nullptr;
    }
    const CardHandle best = BestCardOfTrick();
    ++best->owner->getCardTrick;
    TaskInfoManager::Instance()->OnGetTrick(cardsInDropPool, *best);
    return best->owner;
}

void GameController::MoveByOrderOneTurn() {
    if (turnsCount >= kTricksPerRound) return;

    const bool userHasPlayed = PlayerController::Seat(kUserSeat).hasBeenDropCard;
    // Until the user has played, each call starts again from the leader.
    if (!userHasPlayed) nowMovePlayerIndex = firstMovePlayerIndex;
    if (nowMovePlayerIndex != kUserSeat) {
        SetMaxCardNow();
        userHasPlayed ? InGameOneTurnAfter() : InGameOneTurnBefore();
    }
    // After a computer seat's lead, the hand flow announces the user's turn once the cards have landed.
    if (nowMovePlayerIndex == kUserSeat && firstMovePlayerIndex == kUserSeat) GameFSM::Instance()->SetTurn(true);
}

// PlayComputerSeats stops at 4, so the turn is wrapped round to the user here.
void GameController::InGameOneTurnBefore() {
    PlayComputerSeats(true);
    nowMovePlayerIndex = kUserSeat;
}

void GameController::InGameOneTurnAfter() {
    PlayComputerSeats(false);
}

// All seats decide in this frame; their cards fly at the delays that add up here.
void GameController::PlayComputerSeats(bool mayLead) {
    // With seat 2 leading, seat 2 chooses the suit and seat 3 follows. The index ends at 4, so a
    // repeated call after the user's card finds nothing left to do.
    while (nowMovePlayerIndex < kSeatCount) {
        const bool leads = mayLead && nowMovePlayerIndex == firstMovePlayerIndex;
        AnimationManager::Instance()->timeCount3 += AnimationManager::kPlayDelay;
        const int suitIndex = PlayerController::Seat(nowMovePlayerIndex).MySimpleAI().DropCardAI_New(leads);
        // The rule-based AI sets the led suit from its own callback.
        if (leads && !AIStrategy::Get().isNewAIUser) cardSuitThisTurn = suitIndex;
        ++nowMovePlayerIndex;
        // This must come after the led suit is set, since the ranking depends on it.
        SetMaxCardNow();
    }
}

void GameController::CheckFinished() {
    const Handle<AnimationManager> flow = AnimationManager::Instance();
    flow->nowFinishedAnimaCards = 0;
    flow->timeCount3 = AnimationManager::kPlayDelay;
    for (const Handle<PlayerInfo>& player : PlayerController::GetInstance().playerInfos) {
        player->hasBeenDropCard = false;
        player->dropCardThisTurn = nullptr;
    }
    flow->GetCardTrickAnimation();

    for (int seat = 1; seat < kSeatCount; ++seat) PlayerController::Seat(seat).legalCards.clear();
    BannerStrategy::FindGameModule()->unLegalCards.clear();

    // The count rises even for the last trick: the thirteenth makes it 13 and returns before
    // another turn is scheduled.
    if (++turnsCount >= kTricksPerRound) return;
    GameFSM::Instance()->ClearTurn();
    DelayManager::DelayCallBack(kPauseBetweenTricks, [this] { GotoNextTurn(); });
}

void GameController::GotoNextTurn() {
    const Handle<GameFSM> fsm = GameFSM::Instance();
    fsm->isCheckMaxCard = false;
    fsm->SetTurn(firstMovePlayerIndex == kUserSeat);
}

void GameController::StopCardPs() {
    for (const CardHandle& card : cardsInDropPool) card->StopSpadePs();
}

}  // namespace spades
