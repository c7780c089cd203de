/*
 * Checks whether the figures of a stored round are in range, and names the fields a round is
 * stored under. Each record type lists its fields in Describe through the shared DescribeSides,
 * where the mode decides how many sides are named. The range checks judge each figure alone, not
 * whether the figures agree with one another.
 */
#include "core/scoring/PointRoundInfo.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/storage/JsonRecord.h"

namespace spades {

using engine::Format;

namespace {

// Far beyond any game, and far from overflowing when rounds are added.
constexpr int kTotalLimit = 1'000'000;
// Both partners' blind nils.
constexpr int kNilCounterLimit = 4;
// Both partners' highest bids.
constexpr int kContractLimit = 2 * kTricksPerRound * kPointsPerTrick;

constexpr bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

bool IsPossibleSeat(const SeatResult& seat) {
    return Within(seat.bid, 0, kTricksPerRound) && Within(seat.tricks, 0, kTricksPerRound);
}

bool IsPossibleSide(const SideResult& side) {
    return Within(side.bags, 0, kTricksPerRound) && Within(side.bonus, -kNilCounterLimit, kNilCounterLimit) &&
           Within(side.points, -kContractLimit, kContractLimit);
}

bool IsPossibleTotal(const SideTotal& total) {
    return Within(total.bags, 0, kTotalLimit) && Within(total.points, -kTotalLimit, kTotalLimit);
}

}  // namespace

bool PointRoundInfo::IsPossible() const {
    // All four entries are checked in either mode; the sides a team game leaves unused are zero
    // and pass.
    return roundId >= 0 && std::ranges::all_of(seats, IsPossibleSeat) && std::ranges::all_of(sides, IsPossibleSide) &&
           std::ranges::all_of(before, IsPossibleTotal);
}

void PointRoundInfo::DescribeSides(engine::JsonRecord& r, GameMode mode) {
    r("roundId", roundId);
    for (int i = 0; i < kSeatCount; ++i) r(Format("player{0}GetTrick", i), seats[i].tricks);
    for (int i = 0; i < kSeatCount; ++i) r(Format("player{0}BidNum", i), seats[i].bid);

    const auto eachSide = [&](std::string_view name, char firstLetter, auto& bySide, auto field) {
        // A char plus an int is an int, so the cast is what puts a letter into the key: side 1
        // gives "bTeamBags". Team games write a and b, Solo a to d.
        for (int i = 0; i < SideCount(mode); ++i) r(Format(name, static_cast<char>(firstLetter + i)), bySide[i].*field);
    };
    eachSide("{0}TeamBags", 'a', sides, &SideResult::bags);
    eachSide("{0}TeamBonus", 'a', sides, &SideResult::bonus);
    eachSide("{0}TeamPoints", 'a', sides, &SideResult::points);
    eachSide("now{0}TeamLastBags", 'A', before, &SideTotal::bags);
    eachSide("now{0}TeamLastPoints", 'A', before, &SideTotal::points);
}

void SPointRoundInfo::Describe(engine::JsonRecord& r) {
    // A blind nil's double stake is already in `bonus`, so the totals can be rebuilt without the
    // seats' flags.
    DescribeSides(r, GameMode::Solo);
}

void PCPointRoundInfo::Describe(engine::JsonRecord& r) {
    DescribeSides(r, GameMode::Part);
    for (int i = 0; i < kSeatCount; ++i) r(Format("isPlayer{0}BlindNil", i), seats[i].blindNil);
}

}  // namespace spades
