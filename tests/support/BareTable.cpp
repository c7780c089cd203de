/*
 * Builds the seats and the deck as bare nodes and sets up hands and tricks from short card names.
 * The constructor must have filled the deck before names can be looked up, because the lookup goes
 * through the cards themselves. BeginGame, Hold and Lay then write directly into the shared game
 * objects and finish by calling the game's own code to derive the rest.
 */
#include "support/BareTable.h"

#include <algorithm>

#include "core/cards/CardList.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "screens/tutorial/GuideManager.h"

namespace test {

using namespace spades;

Cards CardsNamed(std::string_view names) {
    const Deck& deck = CardList::Get().InitialCardList;
    Cards cards;
    for (const std::string& name : Words(names)) {
        const auto found =
            std::ranges::find(deck, name, [](const CardHandle& card) { return CardName(card->AsCard()); });
        // A misspelt name stops the test here instead of giving a shorter hand.
        if (found == deck.end()) throw std::invalid_argument("There is no card " + name);
        cards.push_back(*found);
    }
    return cards;
}

std::string NamesOf(std::span<const CardHandle> cards) {
    std::vector<std::string> names;
    // An empty slot becomes "-", so the position of the other cards stays visible.
    for (const CardHandle& card : cards) names.push_back(card ? CardName(card->AsCard()) : "-");
    return Join(names, " ");
}

BareTable::BareTable() {
    GuideManager::Get().shouldShowPlayGuide = false;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const Handle<Node> node = Node::Create(Format("Player{0}", seat));
        PlayerController::GetInstance().playerInfos[seat] = node->Add<PlayerInfo>(seat);
    }
    for (int index = 0; index < kDeckSize; ++index) {
        // Inactive, because these cards have none of the template's pictures.
        const Handle<Node> node = Node::Create(CardName(CardAt(index)));
        node->SetActive(false);
        const CardHandle card = node->Add<CardInstance>();
        card->cardSuit = CardAt(index).suit;
        card->number = CardAt(index).number;
        // The index equals the card's place in the list, which is filled in the same pass.
        card->indexInCardsList = index;
        CardList::Get().InitialCardList[index] = card;
    }
}

void BareTable::BeginGame(GameMode mode) {
    // The mode has to be set first, because the next call fixes the rules from what GameConst
    // holds.
    GameConst::Get().gameMode = mode;
    GameConstThisGame::SetRuleThisGame();
}

void BareTable::Hold(int seat, std::string_view names) {
    PlayerInfo& player = Seat(seat);
    player.cardsInHand = {};
    for (int slot = 0; const CardHandle& card : CardsNamed(names)) {
        card->owner = player;
        // at() throws if more cards are named than the hand has slots.
        player.cardsInHand.at(slot++) = card;
    }
    // Comes last, since it works on the finished hand.
    player.InitHandCardInfo();
}

void BareTable::Lay(int leader, std::string_view names) {
    GameController& game = Game();
    game.firstMovePlayerIndex = leader;
    game.cardsInDropPool = CardsNamed(names);
    for (int turn = leader; const CardHandle& card : game.cardsInDropPool) {
        // Turns wrap around the table: with leader 2, three cards belong to seats 2, 3 and 0.
        card->owner = Seat(turn++ % kSeatCount);
        card->owner->hasBeenDropCard = true;
        card->owner->dropCardThisTurn = card;
    }
    // The first card sets the suit of the trick. With no cards, the earlier suit is left as it is.
    if (!game.cardsInDropPool.empty()) game.cardSuitThisTurn = OrderIndex(game.cardsInDropPool[0]->cardSuit);
    game.SetMaxCardNow();
}

}  // namespace test
