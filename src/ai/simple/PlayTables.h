#pragma once

#include "ai/simple/PlayStrategies.h"

// Which strategy a seat follows, by the state of the bids and its place in the trick.
namespace spades {

// What the computer seats play by.
PlayStrategy ChooseStrategy(const TableView& table, AiTpye level);
// The earlier, plainer tables. The user's hint comes from the Senior ones.
PlayStrategy ChoosePlainStrategy(const TableView& table, AiTpye level);

}  // namespace spades
