#include "progression/profile/PlayerRank.h"

#include <string_view>
#include <utility>

#include "engine/core/Strings.h"
#include "framework/l10n/LanguageService.h"
#include "framework/storage/XmlFile.h"

namespace spades {

namespace {

constexpr const char* kRootName = "RankData";

// A stored figure that the game could have reached.
int Figure(const XmlElement& element, std::string_view name, int lowest, int highest) {
    const int value = element.AsInt();
    if (value < lowest) throw XmlError(Format("{0} is {1}, below {2}", name, value, lowest));
    if (value > highest) throw XmlError(Format("{0} is {1}, above {2}", name, value, highest));
    return value;
}

}  // namespace

std::string PlayerRank::GetRankName() {
    constexpr std::array kNumerals{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    const int rank = Get().rank;
    if (rank < 0 || rank > kTopRank) return {};
    const RankTier& tier = kRankTiers[TierOf(rank)];
    return rank == 0 ? Tr(tier.key) : Tr(tier.key) + " " + kNumerals[rank - tier.firstRank];
}

void PlayerRank::SetStanding(RankStanding standing) {
    Get().rank = standing.rank;
    Get().stars = standing.stars;
    Get().earned.reset();
    RankSave();
}

void PlayerRank::RankSave() {
    const PlayerRank& player = Get();
    const RankStanding standing = player.earned.value_or(Standing());
    XmlElement root{kRootName};
    root.Add("PlayerName", player.name);
    root.Add("PlayerLvl", std::to_string(player.lelvel));
    root.Add("PlayerNowExp", std::to_string(player.nowExp));
    root.Add("PlayerRank", std::to_string(standing.rank));
    root.Add("PlayerStars", std::to_string(standing.stars));
    WriteXmlFile(root);
}

void PlayerRank::RankLoad() {
    PlayerRank& player = Get();
    // The level goes with the experience and the stars with the rank: each pair is taken whole or not at all.
    const bool whole = ReadXmlFile(kRootName, [&](const XmlElement& root) {
        player.name = root.At(0).text;
        const int level = Figure(root.At(1), "PlayerLvl", 1, kMaxLevel);
        const int exp = Figure(root.At(2), "PlayerNowExp", 0, kMaxExp);
        // Experience never falls, and the level is reached by it alone. One that lags behind is caught up at the next
        // award.
        if (level > LevelOf(exp)) {
            throw XmlError(
                Format("PlayerLvl is {0}, above the level of {1} experience ({2})", level, exp, LevelOf(exp)));
        }
        player.lelvel = level;
        player.nowExp = exp;
        const int rank = Figure(root.At(3), "PlayerRank", 0, kTopRank);
        const int stars = Figure(root.At(4), "PlayerStars", 0, StarsNeeded(rank));
        if (stars > MostStars(rank)) {
            throw XmlError(Format("PlayerStars is {0}, at which rank {1} would have risen", stars, rank));
        }
        player.rank = rank;
        player.stars = stars;
    });
    if (!whole) RankSave();
}

void PlayerRank::ClearAllRankObj() {
    for (const Handle<Node>& badge : std::exchange(Get().rankObjList, {})) {
        if (badge) badge->Destroy();
    }
}

}  // namespace spades
