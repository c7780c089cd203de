/*
 * Works out card positions from the number of cards a seat holds at the time of the call, so a
 * layout is out of date once that number changes, and the user's arc keeps its width until SetXYA
 * runs again.
 */
#include "core/cards/CardPosManager.h"

#include "core/cards/PlayerController.h"
#include "framework/device/CanvasSize.h"

namespace spades {

namespace {

int HeldCount(const PlayerInfo& player) {
    return static_cast<int>(player.HeldCards().size());
}

}  // namespace

void CardPosManager::SetXYA() {
    arc_ = HandArc(CanvasSize::Width());
}

HandLayout CardPosManager::CardsInHandPos() const {
    return arc_.Fan(HeldCount(PlayerController::Seat(kUserSeat)));
}

HandLayout CardPosManager::CardsVertical(const PlayerInfo& player) const {
    return ColumnLayout(HeldCount(player), player.HandCardsArea()->Size().y);
}

HandLayout CardPosManager::CardsHorizontal(const PlayerInfo& player) const {
    return RowLayout(HeldCount(player), player.HandCardsArea()->Size().x);
}

}  // namespace spades
