#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/cards/PlayerController.h"
#include "core/rules/GameController.h"
#include "support/EngineTest.h"

namespace test {

// Card names ("s14 h2") to the cards of the present deck, and back.
spades::Cards CardsNamed(std::string_view names);
std::string NamesOf(std::span<const spades::CardHandle> cards);

// The four seats and the 52 cards without any screen, for tests of rules and records.
class BareTable : public EngineTest {
protected:
    BareTable();

    static spades::PlayerInfo& Seat(int seat) { return spades::PlayerController::Seat(seat); }
    static spades::GameController& Game() { return spades::GameController::GetInstance(); }

    // Freezes the rules of a game in that mode, as they stand in GameConst.
    static void BeginGame(spades::GameMode mode);
    // Replaces the seat's hand; the cards fill its slots in this order.
    static void Hold(int seat, std::string_view names);
    // Puts a trick, or the start of one, on the table.
    static void Lay(int leader, std::string_view names);
};

}  // namespace test
