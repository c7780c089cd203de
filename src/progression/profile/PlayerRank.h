#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"
#include "progression/profile/Levels.h"
#include "progression/profile/Ranks.h"

namespace spades {

// The player's name, experience and Competition rank, and their file "RankData.xml".
struct PlayerRank {
    static constexpr const auto& upLvlNeedExp = kLevelThresholds;

    static PlayerRank& Get() { return PerRun<PlayerRank>(); }

    std::string name;
    int lelvel = 1;
    // Since the first start.
    int nowExp = 0;
    int rank = 0;
    int stars = 0;
    // Where a finished game leaves the player, while its score board has yet to show that. It is what gets saved, so
    // that closing the program on the board neither loses a star nor dodges a loss.
    std::optional<RankStanding> earned;
    // The badges that have been made.
    std::vector<Handle<Node>> rankObjList;

    static ExpInfo GetExpInfo() { return ExpInLevel(Get().lelvel, Get().nowExp); }
    // The tier.
    static int GetRankIndex() { return TierOf(Get().rank); }
    // "Gold IV", in the current language.
    static std::string GetRankName();

    static RankStanding Standing() { return {Get().rank, Get().stars}; }
    // Makes it the present rank and stars, and saves them.
    static void SetStanding(RankStanding standing);

    static void RankSave();
    static void RankLoad();
    static void ClearAllRankObj();
};

}  // namespace spades
