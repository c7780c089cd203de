#pragma once

#include "framework/Singleton.h"
#include "progression/profile/RoundGrade.h"

namespace spades {

// Turns finished rounds and claimed rewards into experience, statistics and rank. It saves nothing but the rank.
class RankManager : public Singleton<RankManager> {
public:
    // The last award raised the level; whoever plays the effect for that clears it.
    bool lvlupNeedPlay = false;
    // The levels gained by the last claim that gained any.
    int levelUpCount = 0;
    // Of the last finished round.
    RoundEndType roundEndType = RoundEndType::ExcellentRound;
    bool isAchieveGoal = false;

    // Scores and grades the round just played, and pays for it unless that was done before a restart.
    void AddExp();
    // Claimed experience, which also unlocks titles.
    void AddExp(int addExp);

    // Counts the round just played in the statistics of its mode.
    void AddInfoInRound();
    // Shows a finished Competition game's star on the rank badge; give it 3.5 s.
    void UpdateRank();
    // Sets isAchieveGoal when the user's side made its bid.
    void CheckAchieveGoal();

private:
    // Returns the levels gained.
    int Award(int exp);
};

}  // namespace spades
