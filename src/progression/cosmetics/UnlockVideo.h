#pragma once

#include "engine/ui/CanvasGroup.h"
#include "framework/Prelude.h"
#include "services/ads/AdTypes.h"

namespace spades {

// Lets the pointer through a menu for a moment, so that a double tap counts once.
void PauseInput(Handle<CanvasGroup> menu);

// Plays the video that unlocks an item of a menu, or says that there is none.
void OfferUnlockVideo(RewardType type, Handle<CanvasGroup> menu);

}  // namespace spades
