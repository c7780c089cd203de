#include "progression/profile/PlayerAchievement.h"

#include <algorithm>

#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/core/Strings.h"
#include "framework/storage/XmlFile.h"

namespace spades {

namespace {

const char* RootName(GameMode mode) {
    return std::array{"SoloData", "PartData", "CompData"}[static_cast<int>(mode)];
}

// Calls `field(name, value)` in the order of the file.
void Describe(ModeStatistics& s, GameMode mode, const auto& field) {
    const std::string prefix(1, RootName(mode)[0]);
    field(prefix + "LastFiveGames", s.lastFiveGames);
    field(prefix + "WinGamesCounts", s.winGamesCounts);
    field(prefix + "PercentWinGame", s.percentWinGame);
    field(prefix + "BidsMeets", s.bidsMeets);
    field(prefix + "PercentBidMeet", s.percentBidMeet);
    if (IsTeamMode(mode)) field("TeamBidsMeets", s.teamBidsMeets);
    field(prefix + "TotalGamesCounts", s.totalGamesCounts);
    field(prefix + "TotalNilCounts", s.totalNilCounts);
    field(prefix + "NilAchieveCounts", s.nilAchieveCounts);
    field(prefix + "PercentNilAchieve", s.percentNilAchieve);
    field(prefix + "TotalRoundsCounts", s.totalRoundsCounts);
    field(prefix + "AverageRounds", s.averageRounds);
    field("MostRounds", s.mostRounds);
    field("HigeScore", s.highScore);
    field("AverageScore", s.averageScore);
    field("CurWinStreak", s.curWinStreak);
    field("LongestWinStreak", s.longestWinStreak);
    field("shurouts", s.shurouts);
}

void Read(const XmlElement& element, std::string& value) {
    value = element.text;
}

void Read(const XmlElement& element, int& value) {
    // Beyond anything that can be played, and small enough to be summed and counted on.
    constexpr int kLimit = 10'000'000;
    value = std::clamp(element.AsInt(), -kLimit, kLimit);
}

void Read(const XmlElement& element, float& value) {
    value = element.AsFloat();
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
    Describe(Of(mode), mode, [&](const std::string& name, const auto& value) { root.Add(name, Format("{0}", value)); });
    WriteXmlFile(root);
}

void PlayerAchievement::LoadData() {
    for (const GameMode mode : kGameModes) {
        const bool whole = ReadXmlFile(RootName(mode), [&](const XmlElement& root) {
            std::size_t position = 0;
            Describe(Of(mode), mode, [&](const std::string&, auto& value) { Read(root.At(position++), value); });
        });
        if (!whole) Save(mode);
    }
}

}  // namespace spades
