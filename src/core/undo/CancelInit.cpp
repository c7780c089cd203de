/*
 * Copies the round in progress out of the live objects and writes it back, so that the game can
 * return to an earlier moment. SetPro reads the trick, the animation flow, the seats, the suit
 * knowledge and the goal statistics; ReadPro puts them back through ReadTrick and ReadSeat. Cards
 * in hands and on the table are turned into deck indexes by IndexOf and back by CardOf. cancelType
 * has to be set before SetPro, since it decides which fields are filled and whether ReadPro
 * restores the bid chain.
 */
#include "core/undo/CancelInit.h"

#include <algorithm>

#include "core/cards/CardController.h"
#include "core/cards/CardList.h"
#include "core/cards/NewAICardSuitInfo.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameController.h"
#include "progression/goals/TaskInfoManager.h"

namespace spades {

namespace {

int IndexOf(CardHandle card) {
    return card ? card->indexInCardsList : CancelInit::kNone;
}

CardHandle CardOf(int index) {
    return index == CancelInit::kNone ? nullptr : CardList::Get().InitialCardList.at(index);
}

}  // namespace

void CancelInit::SetPro() {
    const GameController& game = GameController::GetInstance();
    const AnimationManager& flow = *AnimationManager::Instance();

    firstMovePlayerIndex = game.firstMovePlayerIndex;
    cardSuitThisTurn = game.cardSuitThisTurn;
    turnsCount = game.turnsCount;
    nowMovePlayer = game.nowMovePlayerIndex;
    maxCardNowIndexInCardsList = IndexOf(game.maxCardNow);
    // Needs a fresh snapshot: the pool may hold fewer than four cards, and the places after its
    // last one are not written, so they must still be kNone.
    for (std::size_t i = 0; i < game.cardsInDropPool.size(); ++i) {
        const CardHandle card = game.cardsInDropPool[i];
        cardsInDropPoolIndexInCardsList.at(i) = IndexOf(card);
        if (cancelType == CancelType::DropCard) cardsInDropPoolPlayerIndex.at(i) = card->owner->playerID;
    }
    nowFinishedAnimaCards = flow.nowFinishedAnimaCards;
    hasBeenPlaySBrokeEmotion = flow.hasBeenPlaySBrokeEmotion;
    firstAchieveGoalBid = flow.firstAchieveGoalBid;

    if (cancelType == CancelType::DropCard) {
        spadesBroken = game.spadesBroken;
        hasPlaySBAnima = game.hasPlaySBAnima;
    } else {
        cardIndex = flow.cardIndex;
        playerIndex = flow.playerIndex;
        isFirst = flow.isFirst;
        isEndGiveCards = flow.isEndGiveCards;
        isEndBid = flow.isEndBid;
    }

    SetCardInEachPlayer();
    taskInfo.CopyTaskInfo(TaskInfoManager::Instance()->taskInfo);
    stateInfo = NewAICardSuitInfo::Instance()->GetAllStateInfo();
}

void CancelInit::SetCardInEachPlayer() {
    const GameConst& known = GameConst::Get();
    dropCardCountList.assign(known.dropCardCountList.begin(), known.dropCardCountList.end());
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerInfo& player = PlayerController::Seat(seat);
        playerCallBidNum[seat] = player.bidNumber;
        getCardTrick[seat] = player.getCardTrick;
        hasBeenDropCard[seat] = player.hasBeenDropCard;
        dropCardThisTurn[seat] = IndexOf(player.dropCardThisTurn);
        hasBeenCallBid[seat] = player.hasBeenCallBid;
        legalCardSuitsEachPlayer[seat] = player.legalCardSuits;
        // Goes slot by slot, with kNone for an empty one, so that ReadSeat can return each card to
        // the slot it had.
        std::ranges::transform(player.cardsInHand, cardsInHandsEachPlayer[seat].begin(), IndexOf);
        const auto& mayHold = known.playerCardStateList[seat];
        cardSuitsStateEachPlayer[seat].assign(mayHold.begin(), mayHold.end());
    }
}

void CancelInit::ReadPro() const {
    if (!dropCardCountList.empty()) {
        GameConst& known = GameConst::Get();
        // Copies over the existing entries without growing the live lists, so these must already
        // be as long as the stored ones.
        std::ranges::copy(dropCardCountList, known.dropCardCountList.begin());
        for (int seat = 0; seat < kSeatCount; ++seat) {
            std::ranges::copy(cardSuitsStateEachPlayer[seat], known.playerCardStateList[seat].begin());
        }
    }
    // A DropCard snapshot holds only defaults for these fields, and writing them would wipe the
    // live values.
    if (cancelType == CancelType::CallBid) {
        AnimationManager& flow = *AnimationManager::Instance();
        flow.cardIndex = cardIndex;
        flow.playerIndex = playerIndex;
        flow.isFirst = isFirst;
        flow.isEndGiveCards = isEndGiveCards;
        flow.isEndBid = isEndBid;
    }
    ReadTrick();
    for (int seat = 0; seat < kSeatCount; ++seat) ReadSeat(seat);
    // Has to wait until ReadSeat has refilled every hand.
    CardController::GetInstance().ShowReallyCardFaceOnHand();
    NewAICardSuitInfo::Instance()->cardSuitStateInfoDic = stateInfo.GetCardSuitStateDic();
    // Takes back what the goals have counted since the snapshot; otherwise a move played again
    // would count twice.
    TaskInfoManager::Instance()->taskInfo.CopyTaskInfo(taskInfo);
}

void CancelInit::ReadTrick() const {
    GameController& game = GameController::GetInstance();
    game.firstMovePlayerIndex = firstMovePlayerIndex;
    // hasDropSpade is not stored; it follows spadesBroken.
    game.spadesBroken = game.hasDropSpade = spadesBroken;
    game.cardSuitThisTurn = cardSuitThisTurn;
    game.turnsCount = turnsCount;
    game.maxCardNow = CardOf(maxCardNowIndexInCardsList);
    game.nowMovePlayerIndex = nowMovePlayer;
    game.hasPlaySBAnima = hasPlaySBAnima;
    // Emptied first, as the pool is refilled by appending. Unused places are skipped, not added as
    // null: a trick with two cards gives a pool of two.
    game.cardsInDropPool.clear();
    for (int place = 0; place < kSeatCount; ++place) {
        const CardHandle card = CardOf(cardsInDropPoolIndexInCardsList[place]);
        if (!card) continue;
        card->owner = PlayerController::Seat(cardsInDropPoolPlayerIndex[place]);
        game.cardsInDropPool.push_back(card);
    }

    AnimationManager& flow = *AnimationManager::Instance();
    flow.nowFinishedAnimaCards = nowFinishedAnimaCards;
    flow.hasBeenPlaySBrokeEmotion = hasBeenPlaySBrokeEmotion;
    flow.firstAchieveGoalBid = firstAchieveGoalBid;
}

void CancelInit::ReadSeat(int seat) const {
    PlayerInfo& player = PlayerController::Seat(seat);
    player.bidNumber = playerCallBidNum[seat];
    player.getCardTrick = getCardTrick[seat];
    player.hasBeenDropCard = hasBeenDropCard[seat];
    player.dropCardThisTurn = CardOf(dropCardThisTurn[seat]);
    player.hasBeenCallBid = hasBeenCallBid[seat];
    // Not part of the snapshot, so it is simply cleared.
    player.isPlayEmotion = false;
    player.legalCardSuits = legalCardSuitsEachPlayer[seat];
    for (int slot = 0; slot < kHandSize; ++slot) {
        // The slot is written even when the snapshot has it empty, which takes out a card that
        // sits there now. For a real card its own slot and owner are then set to match, so that
        // hand and card point at each other again.
        const CardHandle card = player.cardsInHand[slot] = CardOf(cardsInHandsEachPlayer[seat][slot]);
        if (!card) continue;
        card->indexInHand = slot;
        card->owner = player;
    }
}

}  // namespace spades
