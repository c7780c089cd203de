/*
 * Puts typed access on top of the preference store, which holds integers, floats and strings.
 * Booleans are kept as 0 or 1, and 64-bit integers and dates as text. Some flags also have a copy
 * in the per-run object, and their setters change that copy together with the store, so writing
 * such a key directly leaves the copy stale.
 */
#include "core/rules/GameData.h"

#include <stdexcept>
#include <utility>

#include "core/rules/GameConstThisGame.h"
#include "engine/storage/Prefs.h"
#include "framework/Prelude.h"
#include "framework/timing/TimeUtility.h"

namespace spades {

namespace {

// Turns a failed parse into an exception that names the key, so damaged text is not mistaken for a
// missing value.
template <class T>
T Parsed(const std::optional<T>& value, std::string_view key) {
    if (!value) throw std::invalid_argument(Format("The preference '{0}' cannot be parsed", key));
    return *value;
}

}  // namespace

GameData& GameData::Get() {
    return PerRun<GameData>();
}

void GameData::SetTodayRoundCount(int count) {
    Get().todayRoundCount_ = count;
    SetInt(todayRoundCountKey, count);
}

void GameData::SetIsPlayingLastGame(bool playing) {
    Get().isPlayingLastGame_ = playing;
    // The key holds the opposite of the flag: playing is stored as 0.
    SetBool(isTurnOverKey, !playing);
    Save();
}

void GameData::SetCanShowShuffleAd(bool can) {
    Get().canShowShuffleAd_ = can;
    SetBool(canShowShuffleAdKey, !can);
    Save();
}

void GameData::SetHasShowBagPenalty(bool shown) {
    Get().hasShowBagPenalty_ = shown;
    SetBool(hasShowBagPenaltyDialogKey, shown);
}

void GameData::SetShouldShowNewGameMode(bool should) {
    // The store is written only when the value differs from the copy in memory.
    if (std::exchange(Get().shouldShowNewGameMode_, should) != should) SetBool(shouldNewGameModuleDialogKey, should);
}

void GameData::SetHasClickRuleInfoBtn(bool clicked) {
    if (std::exchange(Get().hasClickRuleInfoBtn_, clicked) != clicked) SetInt(hasClickRuleInfoBtn_Key, 1);
}

// While the frozen rules of the current mode have no bag penalty this gives 0, but the stored
// count stays and shows again once the rule is on.
int GameData::BagPenalizeCount() {
    return GameConstThisGame::GetBagPenaltyOpen() ? GetInt(BagPenalizeCountKey) : 0;
}

int GameData::GetInt(std::string_view key, int fallback) {
    return Prefs::GetInt(key, fallback);
}

void GameData::SetInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
}

std::string GameData::GetString(std::string_view key, std::string_view fallback) {
    return Prefs::GetString(key, fallback);
}

void GameData::SetString(std::string_view key, std::string_view value) {
    Prefs::SetString(key, value);
}

float GameData::GetFloat(std::string_view key, float fallback) {
    return Prefs::GetFloat(key, fallback);
}

void GameData::SetFloat(std::string_view key, float value) {
    Prefs::SetFloat(key, value);
}

std::int64_t GameData::GetLong(std::string_view key, std::int64_t fallback) {
    // The fallback serves only an absent key; a present one that holds "abc" throws.
    return HasKey(key) ? Parsed(ParseLong(GetString(key)), key) : fallback;
}

void GameData::SetLong(std::string_view key, std::int64_t value) {
    SetString(key, std::to_string(value));
}

DateTime GameData::GetDate(std::string_view key, DateTime fallback) {
    const std::string text = GetString(key);
    // Empty text counts as absent here, unlike in GetLong.
    return text.empty() ? fallback : Parsed(ParseDate(text, TimeUtility::kDateTimePattern), key);
}

void GameData::SetDate(std::string_view key, DateTime value) {
    SetString(key, FormatDate(value, TimeUtility::kDateTimePattern));
}

bool GameData::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

void GameData::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(key);
}

// The copies in memory keep their values.
void GameData::Clear() {
    Prefs::DeleteAll();
}

void GameData::Save() {
    Prefs::Save();
}

}  // namespace spades
