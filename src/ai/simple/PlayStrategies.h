#pragma once

#include "ai/simple/TableView.h"

// The built-in AI's ways to play one card. In a name, S stands for Solo and M for the team modes.
namespace spades {

// Each returns one of the deciding seat's legal cards.
using PlayStrategy = Card (*)(const TableView& table);

// --- Taking tricks: leads.
// A suit's top card, else the start of a short suit; spades only when nothing else is legal.
Card TryGetTrickStrategy_MS1(const TableView& table);
// The same, but no top card that a seat is known to be able to trump.
Card TryGetTrickStrategy_MS1_New(const TableView& table);
// Down to spades and one other suit, also the top spade.
Card TryGetTrickStrategy_MS7_New(const TableView& table);
// Then also a low spade from the longest holding, to draw the others' trumps.
Card TryGetTrickStrategy_MS8_New(const TableView& table);

// --- Taking tricks: following. All leave the trick to a nil opponent who is about to win it.
// The highest card of the led suit, or the least trump.
Card TryGetTrickStrategy_MS2(const TableView& table);
// The least winner.
Card TryGetTrickStrategy_S6(const TableView& table);
// The least winner, but not over the partner.
Card TryGetTrickStrategy_M3(const TableView& table);
// Under the partner, also sheds a single card so as to trump its suit later.
Card TryGetTrickStrategy_M3_New(const TableView& table);
// Second or third: the least card that the seats still to play cannot beat.
Card TryGetTrickStrategy_M4(const TableView& table);
Card TryGetTrickStrategy_S5(const TableView& table);

// --- Avoiding tricks.
// Any low card.
Card DefendStrategy_MS1(const TableView& table);
// The highest loser; with none, the lowest card (MS2) or the highest (MS4).
Card DefendStrategy_MS2(const TableView& table);
Card DefendStrategy_MS4(const TableView& table);
// The seat's own nil, sheltering under the partner's cards.
Card DefendStrategy_M3(const TableView& table);
// Stays under what the nil opponents have to play.
Card DefendStrategy_M5(const TableView& table);
Card DefendStrategy_S6(const TableView& table);
// Last seat: ducks under a nil opponent or the partner (M7), or under any opponent (M8); else the highest card.
Card DefendStrategy_M7_New(const TableView& table);
Card DefendStrategy_M8_New(const TableView& table);

// --- Covering the partner's nil.
// The lead.
Card AssistStrategy_M1(const TableView& table);
// Second: the highest card if it wins so far (M2) and covers the partner (M3), or the least such card (M3_New).
Card AssistStrategy_M2(const TableView& table);
Card AssistStrategy_M3(const TableView& table);
Card AssistStrategy_M3_New(const TableView& table);
// After the partner: overtakes it; M5_New also takes an opponent's trick when it has a winner to spare.
Card AssistStrategy_M4(const TableView& table);
Card AssistStrategy_M5_New(const TableView& table);

}  // namespace spades
