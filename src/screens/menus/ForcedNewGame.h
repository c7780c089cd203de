#pragma once

#include <optional>

#include "core/rules/GameTypes.h"

namespace spades {

// Abandons the game in progress for a new one.
class ForcedNewGame {
public:
    // A menu leaves its choice with the table, in GameModule::changeNumber.
    static void Choose(GameMode mode);
    // Starts the game if none is under way, else asks first.
    static void StartOrAsk();
    // Offers an advert, clears the table for the chosen mode and deals once the menu has gone.
    static void Start();

    // The two halves of a restart. Without a mode, the game keeps its mode and rules.
    static void ClearTable(std::optional<GameMode> mode);
    static void Deal();
};

}  // namespace spades
