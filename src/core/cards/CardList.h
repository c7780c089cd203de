#pragma once

#include "core/cards/CardInstance.h"
#include "core/cards/DealOrder.h"

namespace spades {

// The 52 card objects and the dealing order of the round.
struct CardList {
    static CardList& Get() { return PerRun<CardList>(); }

    // The deck is rebuilt at the next GameReady.
    bool ShouldInitCardList = true;
    // By deck index; made once and reused.
    Deck InitialCardList;
    // Seat i receives the positions 13i to 13i + 12.
    Deck newCardList;

    // The node that the cards are dealt from.
    static Handle<Node> Pile();

    // Builds the deck when needed, then makes the dealing order.
    static void GameReady();
    // Puts every card back on the pile, face down.
    static void CardSizeInit();

private:
    void SetInitialCardList();
    void CreateNewCardList();
    void Arrange(const DealOrder& order);
};

}  // namespace spades
