/*
 * Builds the card objects and sets the dealing order of a round. GameReady fills InitialCardList
 * when needed and then arranges newCardList, whose handles point to the same cards. CardSizeInit
 * goes through newCardList, so an order must have been made before it runs.
 */
#include "core/cards/CardList.h"

#include "core/rules/GameConstThisGame.h"
#include "engine/scene/Scene.h"
#include "framework/assets/AssetManager.h"
#include "screens/tutorial/GuideManager.h"
#include "services/ads/AILevelAndLuckyStrategy.h"

namespace spades {

Handle<Node> CardList::Pile() {
    return scene::FindWithTag("CardsList");
}

void CardList::GameReady() {
    CardList& list = Get();
    // The exchange reads and clears the flag in one step, so one request causes one rebuild. An
    // empty first slot also forces it.
    if (std::exchange(list.ShouldInitCardList, false) || !list.InitialCardList[0]) list.SetInitialCardList();
    list.CreateNewCardList();
}

void CardList::CardSizeInit() {
    const Handle<Node> pile = Pile();
    for (const CardHandle& card : Get().newCardList) {
        Node& node = card->GetNode();
        node.SetParent(pile);
        node.SetRotation(0);
        node.SetScale(1);
        node.SetLocalPosition(Vec3(0));
        card->BackBackCardFace();
    }
}

void CardList::SetInitialCardList() {
    for (int index = 0; index < kDeckSize; ++index) {
        CardHandle& card = InitialCardList[index];
        // Existing objects are kept and just get their identity again, which depends on the game
        // rule.
        if (!card) card = Spawn<CardInstance>("CardObj", Pile());

        const Card identity = CardAt(index, GameConstThisGame::Get().gameRule);
        card->cardSuit = identity.suit;
        card->number = identity.number;
        card->indexInCardsList = index;
        card->GetNode().SetName(CardName(identity));
        card->GetNode().SetLocalPosition(Vec3(0));
        card->BackBackCardFace();
    }
}

void CardList::CreateNewCardList() {
    Arrange(AILevelAndLuckyStrategy::IsDealLuckyCard() ? LuckyHandCard(DealSeed()) : ShuffledDeal(DealSeed()));
    // The tutorial order overwrites the one just made, after a seed has already been drawn.
    if (GuideManager::IsGuideEntrance()) Arrange(kGuideCard);
}

void CardList::Arrange(const DealOrder& order) {
    // In the tutorial order position 13 holds 2, so seat 1 starts with deck card 2.
    for (int position = 0; position < kDeckSize; ++position) newCardList[position] = InitialCardList[order[position]];
}

}  // namespace spades
