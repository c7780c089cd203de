/*
 * Creates a fixed number of rows under a waiting node at the start and hands them out by index.
 */
#include "progression/goals/AchievementItemPool.h"

#include "engine/scene/Fields.h"
#include "progression/goals/AchievementItem.h"

namespace spades {

REGISTER_COMPONENT(AchievementItemPool);

void AchievementItemPool::Load(const Fields& fields) {
    fields.Require("parent", parent_);
}

void AchievementItemPool::OnStart() {
    constexpr int kPooledRows = 37;
    for (int i = 0; i < kPooledRows; ++i) achievementList_.push_back(AchievementItem::Create(parent_));
}

// Gives an empty handle for a negative index, for one past the last row, and before OnStart has
// run.
Handle<AchievementItem> AchievementItemPool::GetItem(int index) const {
    return index >= 0 && index < std::ssize(achievementList_) ? achievementList_[index] : nullptr;
}

}  // namespace spades
