#pragma once

namespace spades {

// What a rewarded video pays for.
enum class RewardType {
    Default,
    HeadChange,
    CardSuit,
    UnLockTheme,
    AddUndo,
    UnlockCardFace,
    UnlockCardBack,
    AddShuffle,
};

// The occasion of an interstitial.
enum class FullADType {
    ChangeGame,  // A new game is started from a menu.
    ChangeIcon,  // Another avatar is picked.
    NextRound,   // The score board closes and the game goes on.
    NewGame,     // The score board closes after the game.
};

}  // namespace spades
