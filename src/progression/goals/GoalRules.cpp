/*
 * Maps the number of each achievement and daily task to its target, its progress function and its
 * reward. The rule tables are indexed by number minus one, while tiers and groups are ranges
 * searched by their last number. A progress function keeps no state: it reads one TaskInfo and
 * returns what that round adds, with a flag counting as 0 or 1, so adding up rounds is left to the
 * caller. Negative round points are raised to 0, so a bad round never takes progress away from
 * Score100Points.
 */
#include "progression/goals/GoalRules.h"

#include <algorithm>
#include <span>

namespace spades {

namespace {

using Round = const TaskInfo&;

// In the order of the types. RoundCount is 0 in a game's first round.
// clang-format off
constexpr std::array<GoalRule, kAchievementCount> kAchievementRules{{
    {"Play10Clubs", 10, [](Round t) -> int { return t.PlayClubCount; }},
    {"Play10Diamonds", 10, [](Round t) -> int { return t.PlayDiamondCount; }},
    {"Play10Hearts", 10, [](Round t) -> int { return t.PlayHeartCount; }},
    {"Play10Spades", 10, [](Round t) -> int { return t.PlaySpadesCount; }},
    {"Trump3Tricks", 3, [](Round t) -> int { return t.GetTrickCountBySpades; }},
    {"TakeTenTricks", 10, [](Round t) -> int { return t.TrickCount; }},
    {"Score100Points", 100, [](Round t) -> int { return std::max(t.RoundPoint, 0); }},
    {"BreakSpades3Times", 3, [](Round t) -> int { return t.BreakSpades; }},
    {"Complete4Rounds", 4, [](Round) -> int { return 1; }},
    {"BidNil1Times", 1, [](Round t) -> int { return t.CallNil; }},
    {"Bid6More1Times", 1, [](Round t) -> int { return t.BidNum >= 6; }},
    {"MeetBid2Times", 2, [](Round t) -> int { return !t.MissBidThisGame; }},
    {"Complete2RoundsSeventyMore", 2, [](Round t) -> int { return t.RoundPoint >= 70; }},
    {"Trump3HeartTricks", 3, [](Round t) -> int { return t.TrumpHeartCount; }},
    {"Trump3SpadeTricks", 3, [](Round t) -> int { return t.TrumpSpadesCount; }},
    {"Trump3DiamondTricks", 3, [](Round t) -> int { return t.TrumpDiamondCount; }},
    {"Trump3ClubTricks", 3, [](Round t) -> int { return t.TrumpClubCount; }},
    {"OpponentMissBid3Times", 3, [](Round t) -> int { return t.AIMissBid; }},
    {"Win2Games", 2, [](Round t) -> int { return t.GameWin; }},
    {"Take3TricksWithSmallestSpades", 3, [](Round t) -> int { return t.GetTrickByS2; }},
    {"BurstOpponentNil1Times", 1, [](Round t) -> int { return t.AIBurstNil; }},
    {"Complete1RoundsWithoutTricks", 1, [](Round t) -> int { return t.TrickCount == 0; }},
    {"SuccessfullyNil1Times", 1, [](Round t) -> int { return t.CallNil && t.TrickCount == 0; }},
    {"WinAGameInEightRoundsLess2Times", 2, [](Round t) -> int { return t.GameWin && t.RoundCount <= 8; }},
    {"Win4GamesBidLessFour", 4, [](Round t) -> int { return t.BidLess4ThisGame; }},
    {"Complete8DailyGoals", 8, [](Round t) -> int { return t.CompleteDailyCount; }},
    {"MeetAllBid2Times", 2, [](Round t) -> int { return t.GameEnd && !t.MissBidThisGame; }},
    {"WinAGameAllPoint100More1Times", 1, [](Round t) -> int { return t.GameWin && t.AllGet100; }},
    {"WinAGamePoint100Lead2Times", 2, [](Round t) -> int { return t.GameWin && t.Lead100Points; }},
    {"HelpNil1Times", 1, [](Round t) -> int { return t.PartNerGetNil; }},
    {"MeetBidWithoutSandbag3Times", 3, [](Round t) -> int { return t.TeamBidNum == t.TeamTrickCount; }},
    {"Win4GameWithSandbagLessFive", 4, [](Round t) -> int { return t.AllBags <= 5; }},
    {"WinAGamePoint130Lead2Times", 2, [](Round t) -> int { return t.GameWin && t.Lead130Points; }},
    {"WinAGameAllPoint200More1Times", 1, [](Round t) -> int { return t.GameWin && t.AllGet200; }},
    {"SuccessfullyNilAndWinGame1Times", 1, [](Round t) -> int { return t.GameWin && t.HasGetNilThisGame; }},
    {"BurstOpponentNilAndWinGame1Times", 1, [](Round t) -> int { return t.GameWin && t.AIBurstNilThisGame; }},
    {"BurstBurstNilAndWinGame1Times", 1, [](Round t) -> int { return t.GameWin && t.HasBurstNilThisGame; }},
    {"ReceiveBagFineAndWinGame1Times", 1, [](Round t) -> int { return t.GameWin && t.GetBagFineThisGame; }},
    {"PartnerBurstNilAndWinGame1Times", 1, [](Round t) -> int { return t.GameWin && t.PartnerBurstNilThisGame; }},
    {"OpponentGetBagFineAndWinGame1Times", 1, [](Round t) -> int { return t.GameWin && t.AIGetBagFineThisGame; }},
    {"WinAGameWhenOpponentPointNegative1Times", 1, [](Round t) -> int { return t.GameWin && t.AINegative; }},
}};

// The position gives the type here as well, so a new entry must go where its enumerator stands. If
// the count grows without an entry, the last slot is left with a null progress function, while one
// entry too many does not compile. One round can serve several rules: a bid of 5 with 5 tricks
// meets both BidFiveMoreAndGet and Bid4MoreAndGet. These two compare the user's own tricks with
// the user's own bid, not the team's.
constexpr std::array<GoalRule, kDailyTaskTypeCount> kDailyTaskRules{{
    {"Take10Tricks", 10, [](Round t) -> int { return t.TrickCount; }},
    {"Take2TrickByClub", 2, [](Round t) -> int { return t.GetTrickCountByClub; }},
    {"Take2TrickByDiamond", 2, [](Round t) -> int { return t.GetTrickCountByDiamond; }},
    {"Take2TrickBySpades", 2, [](Round t) -> int { return t.GetTrickCountBySpades; }},
    {"Take2TrickByHeart", 2, [](Round t) -> int { return t.GetTrickCountByHeart; }},
    {"Take3TrickByRankSevenSmaller", 3, [](Round t) -> int { return t.GetTrickCountByRank6; }},
    {"Take3TrickByRankTenBigger", 3, [](Round t) -> int { return t.GetTrickCountByRank10; }},
    {"Take1TrickWithOneSpades", 1, [](Round t) -> int { return t.Has1SpadesTrick; }},
    {"Take1TrickWithTwoSpades", 1, [](Round t) -> int { return t.Has2SpadesTrick; }},
    {"Take1TrickWithThreeSpades", 1, [](Round t) -> int { return t.Has3SpadesTrick; }},
    {"Take1TrickWithFourSpades", 1, [](Round t) -> int { return t.Has4SpadesTrick; }},
    {"BidFiveMoreAndGet", 1, [](Round t) -> int { return t.BidNum >= 5 && t.TrickCount >= t.BidNum; }},
    {"Bid4MoreAndGet", 1, [](Round t) -> int { return t.BidNum >= 4 && t.TrickCount >= t.BidNum; }},
    {"Finish1RoundWithBidNil", 1, [](Round t) -> int { return t.BidNum == 0; }},
    {"BreakSpades", 1, [](Round t) -> int { return t.BreakSpades; }},
    {"Win1Game", 1, [](Round t) -> int { return t.GameWin; }},
    {"Finish1GameSixRoundMore", 1, [](Round t) -> int { return t.GameEnd && t.RoundCount > 5; }},
    {"Finish1GameEightRoundLess", 1, [](Round t) -> int { return t.GameEnd && t.RoundCount < 9; }},
    {"OpponentBurstBid", 1, [](Round t) -> int { return t.AIMissBid; }},
}};

// Each entry holds the last id, the unlock level and the reward. The ids must rise, because TierOf
// does a binary search, and the last one must equal kAchievementCount, so that every known type
// finds a tier. A new achievement at the end therefore needs the last tier extended or another one
// added.
constexpr std::array<AchievementTier, 10> kAchievementTiers{{
    {4, 3, 15},   {9, 5, 20},    {13, 7, 25},   {17, 9, 50},   {21, 11, 75},
    {25, 13, 90}, {29, 15, 125}, {33, 17, 150}, {36, 19, 200}, {41, 21, 250},
}};
// clang-format on

const GoalRule* RuleAt(std::span<const GoalRule> rules, int id) {
    // Types count from 1 and the array from 0: id 41 reads rules[40], while 0, negative numbers
    // and 42 give null. The check matters because the ids are stored in files and may arrive here
    // as a plain cast.
    return id >= 1 && id <= std::ssize(rules) ? &rules[id - 1] : nullptr;
}

}  // namespace

// The pointer leads into a constexpr table, so it stays valid for the whole run and nobody has to
// free it.
const GoalRule* RuleOf(AchievementType type) {
    return RuleAt(kAchievementRules, static_cast<int>(type));
}

// The overload picks the table, so the same number means different goals: 1 is Take10Tricks here
// and Play10Clubs for an achievement.
const GoalRule* RuleOf(DailyTaskType type) {
    return RuleAt(kDailyTaskRules, static_cast<int>(type));
}

// Finds the first tier whose lastId is not below the type. Type 10 passes 4 and 9 and stops at 13,
// which gives level 7 and 25 experience; type 9 still belongs to the tier before. A number above
// 41 would run past the end and be dereferenced, so check with RuleOf first.
const AchievementTier& TierOf(AchievementType type) {
    return *std::ranges::lower_bound(kAchievementTiers, static_cast<int>(type), {}, &AchievementTier::lastId);
}

// Works like TierOf on the groups in the header: type 11 ends the second group and pays 30, type
// 12 opens the third and pays 50. firstId is not looked at, so a number below 1 would land in the
// first group, and one above 19 has no group to return.
const DailyTaskGroup& GroupOf(DailyTaskType type) {
    return *std::ranges::lower_bound(kDailyTaskGroups, static_cast<int>(type), {}, &DailyTaskGroup::lastId);
}

}  // namespace spades
