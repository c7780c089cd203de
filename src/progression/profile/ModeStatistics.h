#pragma once

#include <string>

#include "core/scoring/Scoring.h"

namespace spades {

// The player's lifetime figures in one game mode.
struct ModeStatistics {
    static constexpr int kNoHighScore = -150;
    static constexpr char kWon = 'W';
    static constexpr char kLost = 'L';

    // Oldest first.
    std::string lastFiveGames;
    int totalGamesCounts = 0;
    int winGamesCounts = 0;
    int curWinStreak = 0;
    int longestWinStreak = 0;
    // In one game.
    int mostRounds = 0;

    int totalRoundsCounts = 0;
    // Rounds with exactly the tricks bid: by the user, and by the user's team.
    int bidsMeets = 0;
    int teamBidsMeets = 0;
    int totalNilCounts = 0;
    int nilAchieveCounts = 0;
    // Bid 13 and took 13.
    int shurouts = 0;
    // Of the user's side in one round.
    int highScore = kNoHighScore;
    // The sum of the round scores; the screens divide it.
    float averageScore = 0;

    // Part of the file, but never computed.
    float percentWinGame = 0;
    float percentBidMeet = 0;
    float percentNilAchieve = 0;
    float averageRounds = 0;

    void CountRound(const SeatResults& seats, GameMode mode);
    void CountGame(bool won);
    void UpdateWinStreak(bool won);

    bool operator==(const ModeStatistics&) const = default;
};

}  // namespace spades
