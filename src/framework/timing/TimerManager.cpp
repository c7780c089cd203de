/*
 * Counts play time in stored preferences. Gaining focus writes the current time as the start of a
 * stretch; losing focus or being destroyed adds the elapsed time to the round's seconds and
 * deletes that start. At the end of a round its seconds are added to the game's. The start key
 * doubles as the sign that a stretch is running.
 */
#include "framework/timing/TimerManager.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "framework/timing/TimeUtility.h"

namespace spades {
namespace {

std::string Minutes(float seconds) {
    // Converts seconds to minutes, so 90 gives "1.5".
    return Format("{0:.1f}", seconds / 60);
}

}  // namespace

REGISTER_COMPONENT(TimerManager);

float TimerManager::RoundHasSpendTime() const {
    return Prefs::GetFloat(Key_Round_Has_Spend_Time);
}

void TimerManager::SetRoundHasSpendTime(float seconds) {
    Prefs::SetFloat(Key_Round_Has_Spend_Time, seconds);
}

float TimerManager::GameHasSpendTime() const {
    return Prefs::GetFloat(Key_Game_Has_Spend_Time);
}

void TimerManager::SetGameHasSpendTime(float seconds) {
    Prefs::SetFloat(Key_Game_Has_Spend_Time, seconds);
}

void TimerManager::SetRecordedTime() {
    SetDate(Key_Round_Last_Recorded_Time, Time::Now());
}

void TimerManager::ClearRecordedTime() {
    Prefs::DeleteKey(Key_Round_Last_Recorded_Time);
}

void TimerManager::UpdateTimerState() {
    // Without a start there is nothing to add, so a second call in a row changes nothing.
    if (!Prefs::HasKey(Key_Round_Last_Recorded_Time)) return;
    SetRoundHasSpendTime(static_cast<float>(GetRoundHasSpendTime()));
    // The start is deleted only after it has been read; if it stayed, the next call would add the
    // same stretch again.
    ClearRecordedTime();
}

int TimerManager::GetRoundHasSpendTime() const {
    const std::chrono::duration<double> elapsed = Time::Now() - GetDate(Key_Round_Last_Recorded_Time);
    // A clock set back during play makes the elapsed time negative; it then counts as 0 and the
    // round never shrinks. With 90 seconds stored and 30.5 elapsed the result is 120, as the cast
    // drops the fraction.
    const double total = std::max(elapsed.count(), 0.0) + RoundHasSpendTime();
    return static_cast<int>(std::clamp<double>(total, 0, std::numeric_limits<int>::max()));
}

void TimerManager::OnRoundEnd() {
    // The running stretch has to reach the round before the round is added to the game. The round
    // keeps its seconds until RevertToRound, so a second call before that adds them again.
    UpdateTimerState();
    SetGameHasSpendTime(GameHasSpendTime() + RoundHasSpendTime());
}

void TimerManager::RevertToRound() {
    // Dropping the start discards the running stretch, which would otherwise be added to the new
    // round.
    ClearRecordedTime();
    SetRoundHasSpendTime(0);
}

void TimerManager::RevertToGame() {
    RevertToRound();
    SetGameHasSpendTime(0);
}

std::string TimerManager::GetRoundTimeStr() const {
    return Minutes(RoundHasSpendTime());
}

std::string TimerManager::GetGameTimeStr() const {
    return Minutes(GameHasSpendTime());
}

void TimerManager::SetDate(const std::string& key, DateTime value) {
    Prefs::SetString(key, FormatDate(value, TimeUtility::kDateTimePattern));
}

DateTime TimerManager::GetDate(const std::string& key) {
    // An absent or unreadable date becomes the present, which makes the elapsed time about zero.
    return ParseDate(Prefs::GetString(key), TimeUtility::kDateTimePattern).value_or(Time::Now());
}

void TimerManager::OnFocus(bool focused) {
    if (focused) {
        SetRecordedTime();
    } else {
        UpdateTimerState();
    }
}

void TimerManager::DestroyFunc() {
    UpdateTimerState();
}

}  // namespace spades
