#pragma once

#include <functional>

#include "ai/simple/PlayStrategies.h"

// Which strategy a seat follows, by the state of the bids and its place in the trick.
namespace spades {

// What the computer seats play by.
PlayStrategy ChooseStrategy(const TableView& table, AiTpye level);
// The earlier, plainer tables. The user's hint comes from the Senior ones.
PlayStrategy ChoosePlainStrategy(const TableView& table, AiTpye level);
// The card that `choose` picks by a table and its strategy; should either fail, the error is logged and the game goes
// on with a random legal card.
Card PlayOrAnyLegal(const TableView& table, const std::function<Card(const TableView&)>& choose);

}  // namespace spades
