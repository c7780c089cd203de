/*
 * Switches a menu's raycasts off for a tenth of a second, then asks for a rewarded video or shows
 * a tip.
 */
#include "progression/cosmetics/UnlockVideo.h"

#include "framework/timing/DelayManager.h"
#include "screens/table/Hints.h"
#include "screens/tutorial/TipsManager.h"
#include "services/ads/ADClient.h"

namespace spades {

void PauseInput(Handle<CanvasGroup> menu) {
    constexpr float kPause = 0.1f;
    menu->SetBlocksRaycasts(false);
    DelayManager::DelayCallBackWith({.playAnyway = true}, kPause, [menu] { menu->SetBlocksRaycasts(true); });
}

void OfferUnlockVideo(RewardType type, Handle<CanvasGroup> menu) {
    PauseInput(menu);
    // The pause has begun by now, so it also covers the case without a video.
    if (!ADClient::OfferVideo(type)) TipsManager::Instance()->ShowNormalTips(kLongTipTime, "Noads", {}, false);
}

}  // namespace spades
