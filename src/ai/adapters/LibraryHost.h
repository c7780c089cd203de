#pragma once

#include "core/cards/CardInstance.h"

// All that the game asks of the rule-based AI library, in the game's own terms.
namespace spades::library_host {

// Hands the library the table and the scores; once, at start-up.
void Init();
// After a deal, an undo or a resume.
void StartRound();
// For every card that is played, the user's too.
void DropCard(int seat, const CardInstance& card);

int BidSuggest(int seat);
// The card for the seat whose turn it is. When the library brings none, or an illegal one, that is logged and a random
// legal card stands in.
CardHandle Step(PlayerInfo& player);

}  // namespace spades::library_host
