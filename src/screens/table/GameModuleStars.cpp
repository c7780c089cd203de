#include "screens/table/GameModule.h"

// The star that a Competition game wins or loses.
#include "progression/profile/PlayerRank.h"
#include "progression/profile/RankAnime.h"

namespace spades {

namespace {

Handle<RankAnime> ShowBadge() {
    const Handle<RankAnime> badge = RankAnime::CreateInRankArea();
    badge->InitRankState();
    return badge;
}

}  // namespace

void GameModule::AddStar() {
    StartRoutine(AddStarRoutine(ShowBadge()));
}

void GameModule::RemoveStar() {
    StartRoutine(RemoveStarRoutine(ShowBadge()));
}

Routine GameModule::AddStarRoutine(Handle<RankAnime> badge) {
    const RankStanding before = PlayerRank::Standing();
    PlayerRank::SetStanding(AfterWin(before));
    badge->AddStartAnime();
    co_await Wait(1.5f);
    if (badge && PlayerRank::Get().rank > before.rank) badge->RankUpAnime();
}

Routine GameModule::RemoveStarRoutine(Handle<RankAnime> badge) {
    const RankStanding before = PlayerRank::Standing();
    PlayerRank::SetStanding(AfterLoss(before));
    if (before.stars > 0) badge->RemoveStartAnime();
    // A rank is only lost from no stars, so there is no star's animation to wait for.
    co_await Wait(1);
    if (badge && PlayerRank::Get().rank < before.rank) badge->RankDownAnime();
}

}  // namespace spades
