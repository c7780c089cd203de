/*
 * Parks the deck pile off the table and returns single cards to it, at full size and untinted.
 */
#include "core/cards/CardPile.h"

#include "core/cards/CardList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace spades::pile {

void MoveOffTable() {
    CardList::Pile()->SetLocalPosition({2000, 0, 0});
}

void Take(CardInstance& card) {
    Node& node = card.GetNode();
    // Node and picture tweens are stopped separately, before the resets that they would otherwise
    // overwrite.
    tween::KillOn(node);
    tween::KillOn(card.cardImage);
    node.SetParent(CardList::Pile());
    node.SetScale(1);
    node.SetLocalPosition(Vec3(0));
    card.cardImage->SetColor(kWhite);
}

}  // namespace spades::pile
