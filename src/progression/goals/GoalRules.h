#pragma once

#include <array>
#include <string_view>

#include "progression/goals/TaskInfo.h"

// What the achievements and the daily tasks ask for and pay. The numbers of both enumerations are stored in files, and
// their names are the keys of the descriptions. Where a name suggests something else, the rule holds.
namespace spades {

enum class AchievementType : int {
    Play10Clubs = 1,
    Play10Diamonds,
    Play10Hearts,
    Play10Spades,
    Trump3Tricks,
    TakeTenTricks,
    Score100Points,
    BreakSpades3Times,
    Complete4Rounds,
    BidNil1Times,
    Bid6More1Times,
    MeetBid2Times,
    Complete2RoundsSeventyMore,
    Trump3HeartTricks,
    Trump3SpadeTricks,
    Trump3DiamondTricks,
    Trump3ClubTricks,
    OpponentMissBid3Times,
    Win2Games,
    Take3TricksWithSmallestSpades,
    BurstOpponentNil1Times,
    Complete1RoundsWithoutTricks,
    SuccessfullyNil1Times,
    WinAGameInEightRoundsLess2Times,
    Win4GamesBidLessFour,
    Complete8DailyGoals,
    MeetAllBid2Times,
    WinAGameAllPoint100More1Times,
    WinAGamePoint100Lead2Times,
    HelpNil1Times,
    MeetBidWithoutSandbag3Times,
    Win4GameWithSandbagLessFive,
    WinAGamePoint130Lead2Times,
    WinAGameAllPoint200More1Times,
    SuccessfullyNilAndWinGame1Times,
    BurstOpponentNilAndWinGame1Times,
    BurstBurstNilAndWinGame1Times,
    ReceiveBagFineAndWinGame1Times,
    PartnerBurstNilAndWinGame1Times,
    OpponentGetBagFineAndWinGame1Times,
    WinAGameWhenOpponentPointNegative1Times,
};

enum class DailyTaskType : int {
    Take10Tricks = 1,
    Take2TrickByClub,
    Take2TrickByDiamond,
    Take2TrickBySpades,
    Take2TrickByHeart,
    Take3TrickByRankSevenSmaller,
    Take3TrickByRankTenBigger,
    Take1TrickWithOneSpades,
    Take1TrickWithTwoSpades,
    Take1TrickWithThreeSpades,
    Take1TrickWithFourSpades,
    BidFiveMoreAndGet,
    Bid4MoreAndGet,
    Finish1RoundWithBidNil,
    BreakSpades,
    Win1Game,
    Finish1GameSixRoundMore,
    Finish1GameEightRoundLess,
    OpponentBurstBid,
};

inline constexpr int kAchievementCount = 41;
inline constexpr int kDailyTaskTypeCount = 19;

struct GoalRule {
    std::string_view name;
    // Of an achievement: the target of its first phase.
    int target;
    // What a counted round adds.
    int (*progress)(const TaskInfo&);
};

// Null for a number that is no type.
const GoalRule* RuleOf(AchievementType type);
const GoalRule* RuleOf(DailyTaskType type);

// The achievements up to lastId that belong to no earlier tier.
struct AchievementTier {
    int lastId;
    int unlockLevel;
    int rewardExp;
};

// Every day has one task of each group.
struct DailyTaskGroup {
    int firstId;
    int lastId;
    int rewardExp;
};
inline constexpr std::array<DailyTaskGroup, 4> kDailyTaskGroups{{{1, 7, 30}, {8, 11, 30}, {12, 15, 50}, {16, 19, 80}}};

// These two need a known type.
const AchievementTier& TierOf(AchievementType type);
const DailyTaskGroup& GroupOf(DailyTaskType type);

}  // namespace spades
