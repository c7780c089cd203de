/*
 * Lists the record's fields once, each with its stored name and the scope that decides when it is
 * cleared. Describe walks the list to hand every field to a JsonRecord, and RevertOnRoundEnd walks
 * it to reset those of the round. A field added to the struct but not listed here would be neither
 * stored nor cleared between rounds, though the game's end would still reset it, since that
 * assigns a whole new record.
 */
#include "progression/goals/TaskInfo.h"

#include "engine/storage/JsonRecord.h"

namespace spades {

namespace {

// At whose end a field is cleared.
enum class Scope { Round, Game };

// In the stored order.
void EachField(TaskInfo& info, const auto& visit) {
    // The strings are keys in stored snapshots, so renaming a member must leave its string as it
    // is.
    visit("TrickCount", info.TrickCount, Scope::Round);
    visit("TeamTrickCount", info.TeamTrickCount, Scope::Round);
    visit("GetTrickCountByClub", info.GetTrickCountByClub, Scope::Round);
    visit("GetTrickCountByDiamond", info.GetTrickCountByDiamond, Scope::Round);
    visit("GetTrickCountByHeart", info.GetTrickCountByHeart, Scope::Round);
    visit("GetTrickCountBySpades", info.GetTrickCountBySpades, Scope::Round);
    visit("GetTrickCountByRank6", info.GetTrickCountByRank6, Scope::Round);
    visit("GetTrickCountByRank10", info.GetTrickCountByRank10, Scope::Round);
    visit("Has1SpadesTrick", info.Has1SpadesTrick, Scope::Round);
    visit("Has2SpadesTrick", info.Has2SpadesTrick, Scope::Round);
    visit("Has3SpadesTrick", info.Has3SpadesTrick, Scope::Round);
    visit("Has4SpadesTrick", info.Has4SpadesTrick, Scope::Round);
    visit("TrumpSpadesCount", info.TrumpSpadesCount, Scope::Round);
    visit("TrumpHeartCount", info.TrumpHeartCount, Scope::Round);
    visit("TrumpDiamondCount", info.TrumpDiamondCount, Scope::Round);
    visit("TrumpClubCount", info.TrumpClubCount, Scope::Round);
    visit("GetTrickByS2", info.GetTrickByS2, Scope::Round);
    visit("BidNum", info.BidNum, Scope::Round);
    visit("TeamBidNum", info.TeamBidNum, Scope::Round);
    visit("PlaySpadesCount", info.PlaySpadesCount, Scope::Round);
    visit("PlayHeartCount", info.PlayHeartCount, Scope::Round);
    visit("PlayClubCount", info.PlayClubCount, Scope::Round);
    visit("PlayDiamondCount", info.PlayDiamondCount, Scope::Round);
    visit("CallNil", info.CallNil, Scope::Round);
    visit("BreakSpades", info.BreakSpades, Scope::Round);
    // Scope::Game keeps this flag through the round's reset, so one fitting bid holds for the rest
    // of the game.
    visit("BidLess4ThisGame", info.BidLess4ThisGame, Scope::Game);
    visit("RoundCount", info.RoundCount, Scope::Game);
    visit("RoundPoint", info.RoundPoint, Scope::Game);
    visit("GamePoint", info.GamePoint, Scope::Game);
    visit("AllBags", info.AllBags, Scope::Game);
    // Back to the round's scope in the middle of the game's fields: the order here is that of
    // storage, so the scopes are not grouped.
    visit("AIBurstNil", info.AIBurstNil, Scope::Round);
    visit("AIMissBid", info.AIMissBid, Scope::Round);
    visit("PartNerGetNil", info.PartNerGetNil, Scope::Round);
    visit("MissBidThisGame", info.MissBidThisGame, Scope::Game);
    visit("HasGetNilThisGame", info.HasGetNilThisGame, Scope::Game);
    visit("HasBurstNilThisGame", info.HasBurstNilThisGame, Scope::Game);
    visit("PartnerBurstNilThisGame", info.PartnerBurstNilThisGame, Scope::Game);
    visit("AIBurstNilThisGame", info.AIBurstNilThisGame, Scope::Game);
    visit("GetBagFineThisGame", info.GetBagFineThisGame, Scope::Game);
    visit("AIGetBagFineThisGame", info.AIGetBagFineThisGame, Scope::Game);
    visit("GameEnd", info.GameEnd, Scope::Game);
    visit("GameWin", info.GameWin, Scope::Game);
    visit("AllGet100", info.AllGet100, Scope::Game);
    visit("AllGet200", info.AllGet200, Scope::Game);
    visit("AINegative", info.AINegative, Scope::Game);
    visit("Lead100Points", info.Lead100Points, Scope::Game);
    visit("Lead130Points", info.Lead130Points, Scope::Game);
    visit("CompleteDailyCount", info.CompleteDailyCount, Scope::Round);
}

}  // namespace

// Runs between rounds of the same game; fields of Scope::Game keep their values.
void TaskInfo::RevertOnRoundEnd() {
    EachField(*this, [](std::string_view, auto& field, Scope scope) {
        // The field arrives by reference as an int or a bool, and the empty braces turn it into 0
        // or false.
        if (scope == Scope::Round) field = {};
    });
}

// The scope plays no part here: fields of the round and of the game are described alike.
void TaskInfo::Describe(engine::JsonRecord& r) {
    EachField(*this, [&](std::string_view name, auto& field, Scope) { r(name, field); });
}

}  // namespace spades
