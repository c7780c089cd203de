#include "progression/profile/PlayerRank.h"

#include <utility>

#include "framework/l10n/LanguageService.h"
#include "framework/storage/XmlFile.h"

namespace spades {

namespace {

constexpr const char* kRootName = "RankData";

void Clamp(PlayerRank& player) {
    player.lelvel = std::clamp(player.lelvel, 1, kMaxLevel);
    player.nowExp = std::clamp(player.nowExp, 0, kMaxExp);
    player.rank = std::clamp(player.rank, 0, kTopRank);
    player.stars = std::clamp(player.stars, 0, MostStars(player.rank));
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
    const bool whole = ReadXmlFile(kRootName, [&](const XmlElement& root) {
        player.name = root.At(0).text;
        player.lelvel = root.At(1).AsInt();
        player.nowExp = root.At(2).AsInt();
        player.rank = root.At(3).AsInt();
        player.stars = root.At(4).AsInt();
    });
    Clamp(player);
    if (!whole) RankSave();
}

void PlayerRank::ClearAllRankObj() {
    for (const Handle<Node>& badge : std::exchange(Get().rankObjList, {})) {
        if (badge) badge->Destroy();
    }
}

}  // namespace spades
