#pragma once

namespace spades {

// The application-wide preference keys.
struct PlayPrefConstant {
    static constexpr const char* KEY_NO_AD = "NoAds_Spades";
    // Absent until the first start has done its set-up.
    static constexpr const char* IsNewPlayer = "IsNewPlayer_Spades";
    static constexpr const char* FirstLoginTime = "FirstLoginTime_Spades";
    static constexpr const char* LastLoginTime = "LastLoginTime_Spades";
    static constexpr const char* CurrentLanguage = "Language_Spades";
};

}  // namespace spades
