#pragma once

#include "core/cards/Card.h"
#include "core/rules/RuleSet.h"
#include "engine/core/PerRun.h"

namespace spades {

// The user's settings and each mode's rules for the next game, kept in one settings file and three rule files. The game
// in progress goes by GameConstThisGame.
struct GameConst {
    static constexpr int kLastBuiltInTheme = 2;
    static constexpr int kCustomTheme = 3;
    // The face set and the back whose pictures are drawn inset.
    static constexpr int kInsetCardSet = 2;
    static constexpr int kCustomCardBack = 3;
    static constexpr int kCardFaceCount = 5;
    static constexpr int kCardBackCount = 8;
    static constexpr float kQuickTimeScale = 3;

    static GameConst& Get() { return engine::PerRun<GameConst>(); }

    // Cards played in this round.
    SuitCounts dropCardCountList{};
    // What the user can tell of the hands.
    MayHoldTable playerCardStateList = kMayHoldAnything;

    GameMode gameMode = GameMode::Part;
    RuleSet rules;
    int gameThemeIndex = 0;
    int cardFaceIndex = 0;
    int cardBackIndex = 0;
    bool soundsOpen = true;
    bool showSuit = false;
    bool quickGame = false;
    int orientation = 0;
    bool isLeftHandModel = false;
    bool isBidTip = false;

    static RuleArray& GetRuleArray(GameMode mode) { return Get().rules.Of(mode); }
    // Every game is played with the standard deck, whatever was set.
    static GameRule GetGameRule(GameMode /*mode*/) { return GameRule::Normal; }
    static bool GetBigGoal(GameMode mode) { return GetRuleArray(mode)[kBigGoal]; }
    static bool GetbagPenaltyOpen(GameMode mode) { return GetRuleArray(mode)[kBagPenalty]; }
    static bool GetCanBlindNil(GameMode mode) { return GetRuleArray(mode)[kBlindNil]; }
    static bool GetBigNilBonus(GameMode mode) { return GetRuleArray(mode)[kBigNilBonus]; }
    // True is Senior.
    static bool GetAILevel(GameMode mode) { return GetRuleArray(mode)[kSeniorAi]; }
    static bool GetMercyRule(GameMode mode) { return GetRuleArray(mode)[kMercyRule]; }

    static void SetGameRule(GameMode mode, GameRule rule) {
        Get().rules.Set(mode, kNewYorkDeck, rule == GameRule::newYorkCity);
    }
    static void SetBigGoal(GameMode mode, bool on) { Get().rules.Set(mode, kBigGoal, on); }
    static void SetbagPenaltyOpen(GameMode mode, bool on) { Get().rules.Set(mode, kBagPenalty, on); }
    static void SetCanBlindNil(GameMode mode, bool on) { Get().rules.Set(mode, kBlindNil, on); }
    static void SetBigNilBonus(GameMode mode, bool on) { Get().rules.Set(mode, kBigNilBonus, on); }
    static void SetAILevel(GameMode mode, bool senior) { Get().rules.Set(mode, kSeniorAi, senior); }
    static void SetMercyRule(GameMode mode, bool on) { Get().rules.Set(mode, kMercyRule, on); }

    // Reads the four files, each falling back on its own. A game that goes on then keeps the rules it was begun with;
    // otherwise the rules of the next game are frozen.
    static void LoadSetting();
    static void SaveGameSetting();
    static void SaveAllGameRule();
    static void SaveGameRule(GameMode mode);
    // These write new files from the values in memory.
    static void CreateDefaultSetting();
    static void CreateDefaultRule(GameMode mode);
    static void LoadDefaultSetting();

    // Applies the speed and sound settings to the engine.
    static void GameConfigSetting();
    // Before a fresh deal: nothing is played and nothing is known.
    static void InitCardSuitInfo();
};

}  // namespace spades
