#pragma once

namespace spades {

// Prints a detailed report to the console, while the score board is open.
struct LogGameDetail {
    static void LogGameResult();
    static void LogRoundResult();
};

}  // namespace spades
