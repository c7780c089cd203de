/*
 * Keeps the suits that computer seats may still hold in the playerCardStateList shared through
 * GameConst, and mirrors them in the icons. An update clears entries there, copies the whole table
 * into the panel's snapshot and draws only on request, so several panels can be updated before one
 * redraw.
 */
#include "core/cards/PlayerCardSuit.h"

#include "core/cards/NewAICardSuitInfo.h"
#include "core/cards/PlayerController.h"
#include "core/rules/GameConst.h"
#include "engine/scene/Fields.h"
#include "screens/table/GameModule.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

REGISTER_COMPONENT(PlayerCardSuit);

void PlayerCardSuit::Load(const Fields& fields) {
    fields.Require("cardSuitObj", cardSuitObj_);
}

Handle<PlayerCardSuit> PlayerCardSuit::Of(int seat) {
    const Handle<GameModule> table = BannerStrategy::FindGameModule();
    if (!table || seat == kUserSeat) return nullptr;

    PlayerCardSuit& panel = table->FindWidget("CardSuitBg{0}#", seat)->Require<PlayerCardSuit>();
    panel.playerID_ = seat;
    return panel;
}

// Changes the icons alone: the shared table and the snapshots keep their cleared entries.
void PlayerCardSuit::Revert() {
    Show(kMayHoldAnything);
}

void PlayerCardSuit::UpdateCardSuitInfo(int dropCardSuit, bool updateImageState) {
    // playerID_ is -1 until Of binds it, so the panel must be reached through Of first.
    if (dropCardSuit != kNoSuit) GameConst::Get().playerCardStateList.at(playerID_).at(dropCardSuit) = false;

    // Counts from the user's hand, not this seat's, so the icons show what the user could work
    // out.
    const SuitCounts own = PlayerController::Seat(kUserSeat).HeldCounts();
    for (int suit = 0; suit < kSuitCount; ++suit) {
        if (IsSuitExhausted(suit, own)) SetAllSuitState(suit);
    }
    UpdateCardSuitSnap();
    if (updateImageState) UpdateCardSuitState();
}

void PlayerCardSuit::SetAllSuitState(int suitInt) {
    for (int seat = 1; seat < kSeatCount; ++seat) GameConst::Get().playerCardStateList[seat].at(suitInt) = false;
}

void PlayerCardSuit::UpdateCardSuitSnap() {
    cardSuitState_ = GameConst::Get().playerCardStateList;
}

void PlayerCardSuit::UpdateCardSuitState() const {
    Show(cardSuitState_);
}

void PlayerCardSuit::Show(const MayHoldTable& mayHold) {
    for (int seat = 1; seat < kSeatCount; ++seat) {
        const Handle<PlayerCardSuit> panel = Of(seat);
        if (!panel) continue;
        for (int suit = 0; suit < kSuitCount; ++suit) panel->cardSuitObj_[suit]->SetActive(mayHold[seat][suit]);
    }
}

}  // namespace spades
