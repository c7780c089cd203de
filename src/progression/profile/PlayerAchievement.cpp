/*
 * Keeps the statistics of the modes in memory and in one XML file for each mode. Describe is the
 * single list of a mode's figures: saving, loading and the naming of figures in error messages all
 * walk it, each with its own callback. The updates go to the mode of the game in progress and stay
 * in memory until SaveAchievement or Save. Loading checks the counts as they are read and then
 * against each other.
 */
#include "progression/profile/PlayerAchievement.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/core/Strings.h"
#include "framework/storage/XmlFile.h"

namespace spades {

namespace {

// The names must stand in the order of the GameMode values, which index the array.
const char* RootName(GameMode mode) {
    return std::array{"SoloData", "PartData", "CompData"}[static_cast<int>(mode)];
}

// A figure that may well be below zero, unlike the counts.
struct Score {
    int& value;
};

// Calls `field(name, value)` in the order of the file.
void Describe(ModeStatistics& s, GameMode mode, const auto& field) {
    // Gives S, P or C, so that the same figure is "SWinGamesCounts" in one file and
    // "PWinGamesCounts" in another.
    const std::string prefix(1, RootName(mode)[0]);
    field(prefix + "LastFiveGames", s.lastFiveGames);
    field(prefix + "WinGamesCounts", s.winGamesCounts);
    field(prefix + "PercentWinGame", s.percentWinGame);
    field(prefix + "BidsMeets", s.bidsMeets);
    field(prefix + "PercentBidMeet", s.percentBidMeet);
    // Loading goes by position, so this extra figure shifts all those after it: TotalGamesCounts
    // is at position 5 without teams and at 6 with them. Moving or inserting a figure would make
    // files already written read wrongly.
    if (IsTeamMode(mode)) field("TeamBidsMeets", s.teamBidsMeets);
    field(prefix + "TotalGamesCounts", s.totalGamesCounts);
    field(prefix + "TotalNilCounts", s.totalNilCounts);
    field(prefix + "NilAchieveCounts", s.nilAchieveCounts);
    field(prefix + "PercentNilAchieve", s.percentNilAchieve);
    field(prefix + "TotalRoundsCounts", s.totalRoundsCounts);
    field(prefix + "AverageRounds", s.averageRounds);
    field("MostRounds", s.mostRounds);
    field("HigeScore", Score{s.highScore});
    field("AverageScore", s.averageScore);
    field("CurWinStreak", s.curWinStreak);
    field("LongestWinStreak", s.longestWinStreak);
    field("shurouts", s.shurouts);
}

std::string Text(const auto& value) {
    return Format("{0}", value);
}

// Chosen over the template for a Score, whose number has to be taken out of the wrapper first.
std::string Text(Score score) {
    return std::to_string(score.value);
}

// Beyond anything that can be played, and small enough to be summed and counted on.
constexpr int kLimit = 10'000'000;

void Read(const std::string&, const XmlElement& element, std::string& value) {
    value = element.text;
}

void Read(const std::string&, const XmlElement& element, Score score) {
    // A score beyond the limit on either side is cut to it, not refused.
    score.value = std::clamp(element.AsInt(), -kLimit, kLimit);
}

// A negative count cannot come from play and ends the reading with an error, whereas too high a
// count is cut to kLimit.
void Read(const std::string& name, const XmlElement& element, int& count) {
    const int value = element.AsInt();
    if (value < 0) throw XmlError(Format("{0} is {1}", name, value));
    count = std::min(value, kLimit);
}

void Read(const std::string&, const XmlElement& element, float& value) {
    value = element.AsFloat();
}

using Count = int ModeStatistics::*;

// Each of the parts is counted in the same step as the whole, so together they never pass it.
struct Within {
    Count whole;
    // An unused second place is a null member pointer, which Contradiction skips.
    std::array<Count, 2> parts;
};

// The entries link up into chains, for example a current streak of 2, a longest of 4, 6 wins and
// 10 games.
const Within kWithin[] = {
    {&ModeStatistics::totalGamesCounts, {&ModeStatistics::winGamesCounts}},
    {&ModeStatistics::winGamesCounts, {&ModeStatistics::longestWinStreak}},
    {&ModeStatistics::longestWinStreak, {&ModeStatistics::curWinStreak}},
    // A nil is never a bid met.
    {&ModeStatistics::totalRoundsCounts, {&ModeStatistics::totalNilCounts, &ModeStatistics::bidsMeets}},
    {&ModeStatistics::totalNilCounts, {&ModeStatistics::nilAchieveCounts}},
    {&ModeStatistics::totalRoundsCounts, {&ModeStatistics::teamBidsMeets}},
    {&ModeStatistics::bidsMeets, {&ModeStatistics::shurouts}},
};

// Finds the name by address: a blank set of figures is walked, and the one that count points to
// gives its name. Scores, floats and strings are ruled out at compile time, since only an int can
// be meant. A figure that the mode does not list gives an empty name.
std::string NameOf(GameMode mode, Count count) {
    ModeStatistics s;
    std::string found;
    Describe(s, mode, [&](const std::string& name, const auto& value) {
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
            if (&value == &(s.*count)) found = name;
        }
    });
    return found;
}

// Why the figures cannot all be true, if they cannot.
std::optional<std::string> Contradiction(const ModeStatistics& s, GameMode mode) {
    for (const Within& within : kWithin) {
        std::vector<std::string> names;
        int sum = 0;
        for (const Count part : within.parts) {
            if (part == nullptr) continue;
            names.push_back(NameOf(mode, part));
            sum += s.*part;
        }
        // Six nils and five bids met make 11, which ten rounds cannot hold.
        if (sum > s.*within.whole) {
            return Format("{0} is {1}, more than {2} ({3})", Join(names, " + "), sum, NameOf(mode, within.whole),
                          s.*within.whole);
        }
    }
    return std::nullopt;
}

}  // namespace

ModeStatistics& PlayerAchievement::Current() {
    return Of(GameConstThisGame::Get().gameMode);
}

int PlayerAchievement::Total(int ModeStatistics::*figure) const {
    int total = 0;
    for (const ModeStatistics& mode : modes_) total += mode.*figure;
    return total;
}

void PlayerAchievement::TryUpdateHighScore(int curPoint) {
    // The record starts at kNoHighScore, -150, so a first score of -40 already beats it.
    Current().highScore = std::max(Current().highScore, curPoint);
}

void PlayerAchievement::UpdateAverageScore(int curPoint) {
    Current().averageScore += static_cast<float>(curPoint);
}

void PlayerAchievement::AchievementUpDateGames() {
    Current().CountGame(GameController::GetInstance().playerWin);
}

void PlayerAchievement::TryUpdateMostRound() {
    Current().mostRounds = std::max(Current().mostRounds, FinishGameManger::Get().roundId);
}

void PlayerAchievement::SaveAchievement() {
    Save(GameConstThisGame::Get().gameMode);
}

void PlayerAchievement::Save(GameMode mode) {
    XmlElement root{RootName(mode)};
    Describe(Of(mode), mode, [&](const std::string& name, const auto& value) { root.Add(name, Text(value)); });
    WriteXmlFile(root);
}

void PlayerAchievement::LoadData() {
    for (const GameMode mode : kGameModes) {
        ModeStatistics& s = Of(mode);
        // Kept for a broken file that leaves a mixture of read and earlier figures which
        // contradict each other.
        const ModeStatistics before = s;
        const bool whole = ReadXmlFile(RootName(mode), [&](const XmlElement& root) {
            std::size_t position = 0;
            // The position picks the element, and the name serves only the error text. Figures are
            // written straight into s, so an error leaves those before it read and those after it
            // untouched.
            Describe(s, mode, [&](const std::string& name, auto&& value) { Read(name, root.At(position++), value); });
            if (const std::optional<std::string> why = Contradiction(s, mode)) throw XmlError(*why);
        });
        // What was read before the damage stays, unless it cannot go with the figures that were there.
        if (Contradiction(s, mode)) s = before;
        // Comes after the rollback, so that the new file holds the figures now in memory.
        if (!whole) Save(mode);
    }
}

}  // namespace spades
