#pragma once

#include <vector>

#include "framework/SingletonMono.h"

namespace spades {

class AchievementItem;

// Makes most achievement rows while the game loads, so that the goals dialog opens without a hitch.
// Fields: parent (an inactive node, where the rows wait).
class AchievementItemPool : public SingletonMono<AchievementItemPool> {
public:
    // Empty when there is no such row.
    Handle<AchievementItem> GetItem(int index) const;

private:
    void Load(const Fields& fields) override;
    void OnStart() override;

    Handle<Node> parent_;
    std::vector<Handle<AchievementItem>> achievementList_;
};

}  // namespace spades
