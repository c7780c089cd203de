/*
 * Grades and pays for finished rounds, pays out claims, and passes results on to the statistics
 * and the rank badge. Both forms of AddExp go through Award, which changes PlayerRank in memory;
 * saving it is left to the caller.
 */
#include "progression/profile/RankManager.h"

#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "core/rules/GameData.h"
#include "core/scoring/FinishGameManger.h"
#include "framework/sound/SoundManager.h"
#include "progression/profile/PlayerAchievement.h"
#include "progression/profile/PlayerRank.h"
#include "progression/profile/TitleManager.h"
#include "screens/table/GameModule.h"
#include "services/attribution/AdjustLogManger.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

void RankManager::AddExp() {
    const GameOutcome outcome = FinishGameManger::Instance()->PreCalculatePoint();
    roundEndType = GradeRound(FinishGameManger::AllResults(), GameConstThisGame::Get().gameMode, outcome);
    // A round already paid for is graded again but earns 0, and Award still sets lvlupNeedPlay
    // afresh.
    Award(GameData::HasCountRound() ? 0 : ExpOf(roundEndType));
}

void RankManager::AddExp(int addExp) {
    const int levels = Award(addExp);
    // A claim without a level-up leaves the earlier levelUpCount as it was.
    if (levels == 0) return;
    levelUpCount = levels;
    TitleManager::UpdateUnlockTitle();
}

int RankManager::Award(int exp) {
    PlayerRank& player = PlayerRank::Get();
    // Adds no more than the room left, so the sum cannot overflow: 5 short of kMaxExp, an award of
    // 20 adds 5.
    player.nowExp += std::min(exp, kMaxExp - player.nowExp);
    // One award can pass several levels: at level 1, 8 experience plus 30 makes 38, which is level
    // 3, a gain of 2. The level is never lowered.
    const int levels = std::max(LevelOf(player.nowExp) - player.lelvel, 0);
    player.lelvel += levels;
    lvlupNeedPlay = levels > 0;
    return levels;
}

void RankManager::AddInfoInRound() {
    AdjustLogManger::LogWinCount();
    PlayerAchievement::GetInstance().Current().CountRound(FinishGameManger::AllResults(),
                                                          GameConstThisGame::Get().gameMode);
}

void RankManager::UpdateRank() {
    if (GameController::GetInstance().playerWin) {
        SoundManager::PlaySound(SoundType::RankUp);
        BannerStrategy::FindGameModule()->AddStar();
    } else {
        SoundManager::PlaySound(SoundType::RankDown);
        BannerStrategy::FindGameModule()->RemoveStar();
    }
}

void RankManager::CheckAchieveGoal() {
    if (UserSideResult(FinishGameManger::AllResults(), GameConstThisGame::Get().gameMode).MadeContract()) {
        // The flag is only raised here; a round that misses its bid leaves it as it was.
        isAchieveGoal = true;
    }
}

}  // namespace spades
