/*
 * Turns the figures of one mode into display texts by widget name, with a dash where there is
 * nothing to divide by or no value yet.
 */
#include "progression/profile/StatisticsRows.h"

#include <cmath>

#include "engine/core/Strings.h"

namespace spades {
namespace {

constexpr const char* kNone = "-";

// "1,234.5"; a half is rounded away from zero.
std::string OneDecimal(double value) {
    constexpr int kGroup = 3;
    // Rounds once, to whole tenths, so that the parts before and after the point agree: 1234.56
    // gives 12346, then 1,234.6.
    const long long tenths = std::llround(std::abs(value) * 10);
    std::string whole = std::to_string(tenths / 10);
    for (auto at = std::ssize(whole) - kGroup; at > 0; at -= kGroup) whole.insert(at, ",");
    // The minus needs at least a tenth, so -0.04 reads 0.0.
    return engine::Format("{0}{1}.{2}", value < 0 && tenths > 0 ? "-" : "", whole, tenths % 10);
}

std::string Share(int count, int of) {
    // 3 of 8 reads 3(37.5%).
    return of > 0 ? engine::Format("{0}({1}%)", count, OneDecimal(100.0 * count / of)) : kNone;
}

std::string Average(double sum, int count) {
    return count > 0 ? OneDecimal(sum / count) : kNone;
}

std::string Number(int value, int unset) {
    return value == unset ? kNone : std::to_string(value);
}

std::string NewestFirst(const std::string& results) {
    std::string text;
    // Each result goes in front of those before it, so ab becomes b a.
    for (const char result : results) text.insert(0, {result, ' '});
    return text.empty() ? kNone : text;
}

}  // namespace

std::map<std::string, std::string> StatisticsRows(const ModeStatistics& figures, int roundsWon) {
    const int rounds = figures.totalRoundsCounts;
    // Rounds won show a dash at 0 even after rounds have been played. Bids met leave out the nil
    // rounds: 12 in 20 rounds with 4 nils read 12(75.0%). The averageScore figure is divided by
    // the rounds, so it must hold the sum of the scores.
    return {
        {"Last5Game#", NewestFirst(figures.lastFiveGames)},
        {"GameWon#", Share(figures.winGamesCounts, figures.totalGamesCounts)},
        {"RoundWon#", roundsWon == 0 ? kNone : Share(roundsWon, rounds)},
        {"NilInfo#", Share(figures.nilAchieveCounts, figures.totalNilCounts)},
        {"BidsMet#", Share(figures.bidsMeets, rounds - figures.totalNilCounts)},
        // The team can meet its bid in a round in which the user bids nil.
        {"TeamBidsMet#", Share(figures.teamBidsMeets, rounds)},
        {"RoundsCompleted#", Number(rounds, 0)},
        {"AverageRounds#", Average(rounds, figures.totalGamesCounts)},
        {"MostRounds#", Number(figures.mostRounds, 0)},
        {"HighScore#", Number(figures.highScore, ModeStatistics::kNoHighScore)},
        {"AverageScore#", Average(figures.averageScore, rounds)},
        {"WinningStreak#", std::to_string(figures.curWinStreak)},
        {"LongestWinningStreak#", std::to_string(figures.longestWinStreak)},
        {"Shurouts#", std::to_string(figures.shurouts)},
    };
}

}  // namespace spades
