#include "core/rules/GameConstThisGame.h"

#include "core/rules/GameConst.h"
#include "services/experiments/GameThemeStrategy.h"

namespace spades {

namespace {

constexpr int TeamGoal(bool big) {
    return big ? 500 : 250;
}

constexpr int TeamFloor(bool deep) {
    return deep ? -200 : -100;
}

}  // namespace

void GameConstThisGame::SetRuleThisGame() {
    GameConstThisGame& game = Get();
    game.gameMode = GameConst::Get().gameMode;
    game.gameRule = GameConst::GetGameRule(game.gameMode);
    for (const GameMode mode : kGameModes) SetGameModeRule(mode);
    game.SetGameConstByRule();

    GameConst::SaveGameSetting();
    GameConst::SaveAllGameRule();
}

int GameConstThisGame::Goal() {
    const GameConstThisGame& game = Get();
    return std::array{game.maxGoalSolo, game.maxGoalPartner, game.maxGoalComp}.at(static_cast<int>(game.gameMode));
}

int GameConstThisGame::Floor() {
    const GameConstThisGame& game = Get();
    return std::array{game.minGoalSolo, game.minGoalPartner, game.minGoalComp}.at(static_cast<int>(game.gameMode));
}

void GameConstThisGame::SetGameModeRule(GameMode mode) {
    for (const RuleSlot slot : {kBigGoal, kBagPenalty, kBlindNil, kBigNilBonus, kSeniorAi, kMercyRule}) {
        Get().rules.Set(mode, slot, GameConst::GetRuleArray(mode)[slot]);
    }
}

// Solo always plays to the same goal, and so does Competition unless the alternative screen set offers the choice.
void GameConstThisGame::SetGameConstByRule() {
    const RuleArray& chosen = rules.Of(gameMode);
    const bool alternative = GameThemeStrategy::Get().isNewThemeUser;

    maxGoalPartner = TeamGoal(chosen[kBigGoal]);
    minGoalPartner = TeamFloor(chosen[alternative ? kMercyRule : kBigGoal]);
    maxGoalComp = TeamGoal(!alternative || chosen[kBigGoal]);
    minGoalComp = TeamFloor(!alternative || chosen[kMercyRule]);

    nilBonus = chosen[kBigNilBonus] ? 100 : 50;
    aiTpye = chosen[kSeniorAi] ? AiTpye::Senior : AiTpye::Junior;
    bagPenaltyPoint = chosen[kBagPenalty] ? -100 : 0;
}

}  // namespace spades
