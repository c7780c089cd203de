/*
 * Turns a finished round's bids and tricks into an ordered list of award items and their summed
 * experience.
 */
#include "screens_alt/roundend/RoundAward.h"

#include "progression/profile/RoundGrade.h"

namespace spades {

RoundAward AwardRound(const SeatResults& seats, GameMode mode, AwardFacts facts) {
    constexpr int kBigBid = 5;
    const SeatResult& user = seats[kUserSeat];
    const SeatResult side = UserSideResult(seats, mode);

    RoundAward award;
    // A missed contract drops the streak to 0. With one made bid before it, a made round gives 2,
    // the lowest value that earns the Streak item below.
    award.streak = side.MadeContract() ? facts.streak + 1 : 0;
    const auto add = [&](AwardItem item) {
        award.items.push_back(item);
        award.exp += ExpOf(item, facts.gameEnd);
    };
    add(AwardItem::Complete);
    if (side.bid > 0 && side.MadeContract())
        add(side.tricks == side.bid ? AwardItem::ExactBid : AwardItem::BidWithBags);
    if (award.streak >= 2) add(AwardItem::Streak);
    if (side.MadeNil()) add(user.blindNil ? AwardItem::BlindNil : AwardItem::Nil);
    if (facts.capturedAce) add(AwardItem::Ace);
    if (user.bid >= kBigBid && user.MadeContract()) add(AwardItem::BigBid);
    return award;
}

}  // namespace spades
