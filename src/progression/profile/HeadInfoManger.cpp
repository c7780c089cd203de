/*
 * Counts the videos watched for each avatar and remembers the one in use. The choice of avatar is
 * stored as soon as it is set, but a new count stays in memory until SaveWatchCount.
 */
#include "progression/profile/HeadInfoManger.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "progression/cosmetics/StoredCounts.h"
#include "services/analytics/FireBaseLogManger.h"

namespace spades {
namespace {
constexpr std::string_view kSeparator = ",";
}

void HeadInfoManger::UnlockFreeAvatars() {
    for (const int index : freeIndexList) hasWatchAdCount_[index] = ShouldWatchAdCount;
}

void HeadInfoManger::LoadHeadInfo() {
    HeadInfoManger& self = Get();
    const int stored = Prefs::GetInt(CurHeadItemIndexKey);
    self.curItemIndex_ = stored >= 0 && stored < kCount ? stored : 0;
    LoadCounts(HeadIconInfoKey, kSeparator, self.hasWatchAdCount_);
    // Must follow LoadCounts, whose stored values could otherwise lock the free avatars again.
    self.UnlockFreeAvatars();
}

void HeadInfoManger::SaveWatchCount() {
    SaveCounts(HeadIconInfoKey, kSeparator, Get().hasWatchAdCount_);
}

void HeadInfoManger::UpdateWatchAdCount(int index) {
    // An index out of range counts for the nearest avatar: 30 becomes 23.
    index = std::clamp(index, 0, kCount - 1);
    ++Get().hasWatchAdCount_[index];
    FireBaseLogManger::Instance()->LogUnlockAvatar(index);
}

float HeadInfoManger::GetHeadItemProgress(int itemIndex) {
    // The cast keeps the fraction, and at() throws for an index out of range.
    return static_cast<float>(Get().hasWatchAdCount_.at(itemIndex)) / ShouldWatchAdCount;
}

void HeadInfoManger::SetCurItemIndex(int index) {
    Get().curItemIndex_ = index;
    Prefs::SetInt(CurHeadItemIndexKey, index);
}

}  // namespace spades
