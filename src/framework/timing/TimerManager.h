#pragma once

#include <string>

#include "engine/core/Time.h"
#include "framework/SingletonMono.h"

namespace spades {

// The time spent in the current round and game. It lives in the preferences alone, so it survives a restart.
class TimerManager : public SingletonMono<TimerManager> {
public:
    static constexpr const char* Key_Round_Has_Spend_Time = "Key_Round_Has_Spend_Time";
    static constexpr const char* Key_Game_Has_Spend_Time = "Key_Game_Has_Spend_Time";
    static constexpr const char* Key_Round_Last_Recorded_Time = "Key_Round_Recorded_Time";

    // In seconds, without the running stretch of play.
    float RoundHasSpendTime() const;
    void SetRoundHasSpendTime(float seconds);
    float GameHasSpendTime() const;
    void SetGameHasSpendTime(float seconds);

    // Starts a stretch of play.
    void SetRecordedTime();
    void ClearRecordedTime();
    // Ends the running stretch and adds it to the round.
    void UpdateTimerState();
    // Whole seconds, with the running stretch.
    int GetRoundHasSpendTime() const;

    void OnRoundEnd();
    void RevertToRound();
    void RevertToGame();

    // Minutes with one decimal.
    std::string GetRoundTimeStr() const;
    std::string GetGameTimeStr() const;

    static void SetDate(const std::string& key, DateTime value);
    // The present time when the key is absent or unreadable.
    static DateTime GetDate(const std::string& key);

private:
    void OnFocus(bool focused) override;
    void DestroyFunc() override;
};

}  // namespace spades
