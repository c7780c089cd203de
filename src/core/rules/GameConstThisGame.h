#pragma once

#include "core/rules/RuleSet.h"
#include "engine/core/PerRun.h"

namespace spades {

// The rules of the game in progress, frozen from GameConst when it began.
struct GameConstThisGame {
    static GameConstThisGame& Get() { return engine::PerRun<GameConstThisGame>(); }

    RuleSet rules;
    GameRule gameRule = GameRule::Normal;
    GameMode gameMode = GameMode::Part;
    int maxGoalPartner = 0;
    int minGoalPartner = 0;
    int maxGoalSolo = 120;
    int minGoalSolo = -50;
    int maxGoalComp = 500;
    int minGoalComp = -200;
    // Won or lost per nil.
    int nilBonus = 0;
    AiTpye aiTpye = AiTpye::Junior;
    // Per ten bags; 0 without the rule.
    int bagPenaltyPoint = -100;

    // Freezes the rules of the next game, stores them for a restart, and saves the settings and rule files.
    static void SetRuleThisGame();
    // Where a game may go on, as after a start: a game in progress keeps the rules stored when it began, although those
    // of the next game may have changed since. Otherwise, or when those stored rules are missing or damaged, this is
    // SetRuleThisGame.
    static void ResumeRuleThisGame();

    static bool IsTeamGame() { return IsTeamMode(Get().gameMode); }
    // The scores at which the game in progress ends.
    static int Goal();
    static int Floor();

    static const RuleArray& GetRuleArray(GameMode mode) { return Get().rules.Of(mode); }
    static bool GetBigGoal(GameMode mode) { return GetRuleArray(mode)[kBigGoal]; }
    static bool GetBagPenaltyOpen(GameMode mode = Get().gameMode) { return GetRuleArray(mode)[kBagPenalty]; }
    static bool GetCanBlindNil(GameMode mode = Get().gameMode) { return GetRuleArray(mode)[kBlindNil]; }
    static bool GetBigNilBonus(GameMode mode) { return GetRuleArray(mode)[kBigNilBonus]; }
    static bool GetAILevel(GameMode mode) { return GetRuleArray(mode)[kSeniorAi]; }
    static bool GetMercyRule(GameMode mode) { return GetRuleArray(mode)[kMercyRule]; }

private:
    static void Freeze(const RuleSet& chosen);
    static void SetGameModeRule(GameMode mode, const RuleArray& chosen);
    void SetGameConstByRule();
};

}  // namespace spades
