#pragma once

#include "core/rules/GameConst.h"
#include "framework/device/AndroidVibration.h"

namespace spades {

// How long a tip stays, in real seconds.
inline constexpr float kShortTipTime = 2.5f;
inline constexpr float kLongTipTime = 3.5f;

// The game time after which an idle user is reminded: 15 real seconds at either speed.
inline float IdleHintDelay() {
    return 15 * (GameConst::Get().quickGame ? GameConst::kQuickTimeScale : 1);
}

inline void Nudge() {
    AndroidVibration::Vibrate(30, 100);
}

}  // namespace spades
