#pragma once

namespace spades {

// Decides whether the user is dealt a favourable hand: always in the first rounds, later by a chance that grows with
// the losing streak and with how far the user's side is behind.
class AILevelAndLuckyStrategy {
public:
    static constexpr const char* LosingStreakCount_Key = "LosingStreakCount_Key";

    static void Init();
    static bool IsDealLuckyCard();
    static int GetGoalPoint();
    // In percent, for a side that is `deficit` points behind the leader; 100 or more is certain.
    static int LuckyChance(int deficit, int goal, int losingStreak);

    // Rounds in a row after which the user's side was not in the lead; -1 until Init.
    static int LosingStreakCount();
    static void SetLosingStreakCount(int count);
};

}  // namespace spades
