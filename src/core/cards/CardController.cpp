/*
 * Moves a round's cards from the shared list into the seats' hands, then orders and reveals them.
 * GiveCardsEachPlayer has to come first, since sorting and revealing work on the slots it fills.
 * GameData's flag for a round in progress decides how the user's cards turn: at once if it is set,
 * otherwise with an animation, after which it is set.
 */
#include "core/cards/CardController.h"

#include <algorithm>
#include <functional>

#include "core/cards/CardList.h"
#include "core/cards/PlayerController.h"
#include "core/rules/GameData.h"
#include "framework/sound/SoundManager.h"
#include "framework/timing/DelayManager.h"

namespace spades {

namespace {

constexpr float kRevealSoundDelay = 0.3f;

// By deck index, with the empty slots last.
void SortHands(auto comesBefore) {
    for (const Handle<PlayerInfo>& player : PlayerController::GetInstance().playerInfos) {
        Cards held = player->HeldCards();
        std::ranges::sort(held, comesBefore, [](const CardHandle& card) { return card->indexInCardsList; });
        // Emptied before the copy, or a hand with fewer than thirteen cards would keep old handles
        // behind the sorted ones.
        player->cardsInHand = {};
        std::ranges::copy(held, player->cardsInHand.begin());
    }
}

}  // namespace

void CardController::GiveCardsEachPlayer() {
    for (const Handle<PlayerInfo>& player : PlayerController::GetInstance().playerInfos) {
        for (int slot = 0; slot < kHandSize; ++slot) {
            // Each seat takes thirteen entries in a row: seat 2 gets 26 to 38.
            const CardHandle card = CardList::Get().newCardList[kHandSize * player->playerID + slot];
            card->indexInHand = slot;
            card->owner = player;
            player->cardsInHand[slot] = card;
        }
        // Called only after the loop, when all thirteen slots hold this round's cards.
        player->InitHandCardInfo();
    }
    alreadyGiveCard = true;
}

void CardController::GiveCardsOrderInHandRight() {
    SortHands(std::less());
}

void CardController::GiveCardsOrderInHandLeft() {
    SortHands(std::greater());
}

void CardController::ShowReallyCardFaceOnHand() {
    if (!GameData::IsPlayingLastGame()) return ShowReallyCardFaceOnHandWithAnime();

    for (const CardHandle& card : PlayerController::Seat(kUserSeat).HeldCards()) {
        card->ShowReallyCardFace();
        // Each card in turn becomes the first sibling, so the nodes end up in the reverse order of
        // the hand.
        card->GetNode().SetAsFirstSibling();
    }
}

void CardController::ShowReallyCardFaceOnHandWithAnime() {
    DelayManager::DelayCallBack(kRevealSoundDelay, [] { SoundManager::PlaySound(SoundType::ViewCard); });
    const Hand& hand = PlayerController::Seat(kUserSeat).cardsInHand;
    for (int slot = kHandSize - 1; slot >= 0; --slot) {
        // A slot may be empty, and the card is told its slot number rather than its place among
        // the held cards.
        if (hand[slot]) hand[slot]->ShowReallyCardFaceAnime(slot);
    }
    GameData::SetIsPlayingLastGame(true);
}

}  // namespace spades
