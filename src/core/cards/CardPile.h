#pragma once

#include "core/cards/CardInstance.h"

// The deck pile, which deals from beside a seat and then waits off the table for the collected tricks.
namespace spades::pile {

void MoveOffTable();
// Stops whatever is moving the card and lays it on the pile.
void Take(CardInstance& card);

}  // namespace spades::pile
