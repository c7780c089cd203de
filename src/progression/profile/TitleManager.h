#pragma once

#include <array>
#include <string>

namespace spades {

// The titles that unlock with the level.
class TitleManager {
public:
    // Text keys.
    static constexpr std::array titleList{
        "Beginner", "Recruit",  "Enthusiast", "Apprentice", "Graduate", "Aficionado", "Talented",
        "Skilled",  "Seasoned", "Specialist", "Expert",     "Veteran",  "Pro",        "Card Shark",
        "Genius",   "Master",   "Superstar",  "Ace",        "Champion", "Legend",     "Grandmaster"};
    static constexpr std::array unlockLevelList{1,  5,  10, 15, 20, 25, 30, 35, 40, 45, 50,
                                                55, 60, 65, 70, 75, 80, 85, 90, 95, 100};
    static constexpr int kLastTitle = static_cast<int>(titleList.size()) - 1;

    // The highest unlocked title.
    static int HasUnlockTitleIndex();
    static void SetHasUnlockTitleIndex(int index);
    // There is a title that the player has not looked at yet.
    static bool ShowRedPoint();
    static void SetShowRedPoint(bool show);

    static void UpdateUnlockTitle();
    // Whether the last UpdateUnlockTitle unlocked one.
    static bool HasGetNewTitle();

    static std::string GetNewTitleStr() { return GetTitleStr(HasUnlockTitleIndex()); }
    // These two clamp the index.
    static std::string GetTitleStr(int index);
    static int GetUnlockLevel(int index);
    // The levels still missing to the next title.
    static int GetXLevelToNextLevel();
};

}  // namespace spades
