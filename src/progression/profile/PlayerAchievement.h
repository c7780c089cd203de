#pragma once

#include <array>

#include "framework/Singleton.h"
#include "progression/profile/ModeStatistics.h"

namespace spades {

// The statistics of the three modes, and their files "SoloData.xml", "PartData.xml" and "CompData.xml".
class PlayerAchievement : public Singleton<PlayerAchievement> {
public:
    ModeStatistics& Of(GameMode mode) { return modes_[static_cast<int>(mode)]; }
    // Of the game in progress, on which all the updates work.
    ModeStatistics& Current();

    int GetAllRoundCount() const { return Total(&ModeStatistics::totalRoundsCounts); }
    int GetAllGameCount() const { return Total(&ModeStatistics::totalGamesCounts); }
    // One figure of the three modes, added.
    int Total(int ModeStatistics::*figure) const;

    void TryUpdateHighScore(int curPoint);
    void UpdateAverageScore(int curPoint);
    void UpdateShurouts() { ++Current().shurouts; }
    // At the end of a game.
    void AchievementUpDateGames();
    void TryUpdateMostRound();

    // The file of the game in progress.
    void SaveAchievement();
    void Save(GameMode mode);
    // A missing or damaged file is written anew, with whatever could be read of it.
    void LoadData();

private:
    std::array<ModeStatistics, kGameModes.size()> modes_;
};

}  // namespace spades
