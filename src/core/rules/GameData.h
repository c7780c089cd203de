#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace spades {

// The game's flags and counters in the preference store. The "_0" of a key is the profile number.
class GameData {
public:
    static constexpr const char* isInvariantCultureUser_Key = "is_Invariant_CultureUser_Key_0";
    static constexpr const char* todayRoundCountKey = "todayRoundCount_Key_0";
    // 1 (the default) while no game is in progress.
    static constexpr const char* isRoundOverKey = "IsThisRoundOver_Key_0";
    static constexpr const char* isTurnOverKey = "IsThisTurnOver_Key_0";
    static constexpr const char* canShowShuffleAdKey = "CanShowShuffleAd_Key_0";
    static constexpr const char* curFirstMoveIndexKey = "currentFirstMoveIndex_Key_0";
    static constexpr const char* playGuideKey = "playGuide_Key_0";
    static constexpr const char* guideStepIndexKey = "guideStepIndex_Key_0";
    static constexpr const char* playTipGuideKey = "playTipGuide_Key_0";
    static constexpr const char* unlockThemeKey = "unlockTheme_Key_0";
    static constexpr const char* unlockCardBackKey = "unlockCardBack_Key_0";
    static constexpr const char* firstLoginVersionKey = "firstLoginVersion_Key_0";
    static constexpr const char* curVersionLoginKey = "curVersionLogin_Key_0";
    static constexpr const char* isPlayer0BlindNil = "isPlayer0BlindNil_Key_0";
    static constexpr const char* hasShowBagPenaltyDialogKey = "hasShowBagPenaltyDialogKey_Key_0";
    static constexpr const char* shouldNewGameModuleDialogKey = "shouldNewGameModuleDialog_Key_0";
    static constexpr const char* AiHeadTokenIndexKey = "AiHeadTokenIndexKey_0";
    static constexpr const char* hasClickRuleInfoBtn_Key = "hasClickRuleInfoBtnKey";
    static constexpr const char* BagPenalizeCountKey = "bagPenalizeCountKe";
    static constexpr const char* Key_Has_Count_Round = "Key_Has_Count_Round";
    static constexpr const char* Key_Undo_Count = "Key_Undo_Count";
    static constexpr const char* Key_Shuffle_Count = "Key_Shuffle_Count";
    static constexpr const char* Key_Vibration_Open = "Key_Vibration_Open";
    static constexpr const char* Key_GiveUpDouble = "Key_GiveUpDouble";
    // The user has beaten an ace in this round, which the alternative screen set rewards.
    static constexpr const char* HasATrick_Key = "HasATrick_Spade_Key";

    static GameData& Get();

    // This is the user's very first start.
    bool isFirstIn = false;

    // --- Kept in memory and written through; the start-up screen loads them.
    static int TodayRoundCount() { return Get().todayRoundCount_; }
    static void SetTodayRoundCount(int count);
    // A round is in progress, and is resumed after a restart.
    static bool IsPlayingLastGame() { return Get().isPlayingLastGame_; }
    static void SetIsPlayingLastGame(bool playing);
    static bool CanShowShuffleAd() { return Get().canShowShuffleAd_; }
    static void SetCanShowShuffleAd(bool can);
    static bool HasShowBagPenalty() { return Get().hasShowBagPenalty_; }
    static void SetHasShowBagPenalty(bool shown);
    // A game is under way, so a change of mode asks first.
    static bool ShouldShowNewGameMode() { return Get().shouldShowNewGameMode_; }
    static void SetShouldShowNewGameMode(bool should);
    static bool HasClickRuleInfoBtn() { return Get().hasClickRuleInfoBtn_; }
    static void SetHasClickRuleInfoBtn(bool clicked);

    // --- Read from the store each time.
    // A game has been dealt and has neither ended nor been given up; it goes on after a restart.
    static bool IsGameInProgress() { return GetInt(isRoundOverKey, 1) != 1; }
    // The finished round has been applied to the goals.
    static bool HasCountRound() { return GetBool(Key_Has_Count_Round, false); }
    static void SetHasCountRound(bool counted) { SetBool(Key_Has_Count_Round, counted); }
    static bool VibrationOpen() { return GetBool(Key_Vibration_Open, true); }
    static void SetVibrationOpen(bool on) { SetBool(Key_Vibration_Open, on); }
    static bool HasGiveUpDouble() { return GetBool(Key_GiveUpDouble, false); }
    static void SetHasGiveUpDouble(bool gaveUp) { SetBool(Key_GiveUpDouble, gaveUp); }
    static int UndoCount() { return GetInt(Key_Undo_Count, kFreeUses); }
    static void SetUndoCount(int count) { SetInt(Key_Undo_Count, count); }
    static int ShuffleCount() { return GetInt(Key_Shuffle_Count, kFreeUses); }
    static void SetShuffleCount(int count) { SetInt(Key_Shuffle_Count, count); }
    static int BagPenalizeCount();
    static void SetBagPenalizeCount(int count) { SetInt(BagPenalizeCountKey, count); }

    // --- The store itself.
    static bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback ? 1 : 0) == 1; }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    // These two throw when the stored text cannot be parsed.
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback);
    static engine::DateTime GetDate(std::string_view key, engine::DateTime fallback);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetDate(std::string_view key, engine::DateTime value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Clear();
    static void Save();

private:
    static constexpr int kFreeUses = 3;

    int todayRoundCount_ = 0;
    bool isPlayingLastGame_ = false;
    bool canShowShuffleAd_ = false;
    bool hasShowBagPenalty_ = false;
    bool shouldShowNewGameMode_ = false;
    bool hasClickRuleInfoBtn_ = false;
};

}  // namespace spades
