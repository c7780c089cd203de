#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "framework/Prelude.h"

namespace spades {

// The hub through which adverts reach the screens, always on the main thread.
struct ActionManager {
    using SendMessage = Event<>;
    using SendInt = Event<int>;

    static ActionManager& Get() { return PerRun<ActionManager>(); }

    static void VideoADReward() { Get().onVideoADReward(); }
    static void VideoADDismiss() { Get().onVideoADDismiss(); }
    static void ChangeItemIndex(int headIndex) { Get().changeItemIndex(headIndex); }
    static void BannerADAboutToShow() { Get().onBannerADAboutToShow(); }

    // Reaches every subscriber, whatever the video was for; ADClient::OnReward picks out one type.
    SendMessage onVideoADReward;
    SendMessage onVideoADDismiss;
    SendInt changeItemIndex;
    SendMessage onBannerADAboutToShow;
};

}  // namespace spades
