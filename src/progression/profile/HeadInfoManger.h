#pragma once

#include <array>

#include "framework/Prelude.h"

namespace spades {

// Which avatars the player has unlocked, and which one is in use.
class HeadInfoManger {
public:
    static constexpr const char* HeadIconInfoKey = "HeadIconInfoStr_Spade";
    static constexpr const char* CurHeadItemIndexKey = "CurHeadItemIndexStr_Spade";
    static constexpr int kCount = 24;
    // The videos that unlock an avatar.
    static constexpr int ShouldWatchAdCount = 1;
    static constexpr std::array freeIndexList{0, 1, 2, 4, 5, 7};

    static void LoadHeadInfo();
    static void SaveWatchCount();

    // One more video has been watched for that avatar.
    static void UpdateWatchAdCount(int index);
    // 1 or more when unlocked.
    static float GetHeadItemProgress(int itemIndex);

    static int CurItemIndex() { return Get().curItemIndex_; }
    static void SetCurItemIndex(int index);

    HeadInfoManger() { UnlockFreeAvatars(); }

private:
    static HeadInfoManger& Get() { return PerRun<HeadInfoManger>(); }
    void UnlockFreeAvatars();

    std::array<int, kCount> hasWatchAdCount_{};
    int curItemIndex_ = 0;
};

}  // namespace spades
