/*
 * Checks the score arithmetic step by step, with plain values and no running game. ScoreSides
 * turns the bids and tricks of the seats into bags, nils and points for each side, RoundPoints
 * adds the nil bonus, AddRound carries bags and points into the totals, and JudgeGame decides
 * whether those totals end the game.
 */
#include "core/scoring/Scoring.h"

#include <gtest/gtest.h>

#include <vector>

namespace spades {
namespace {

constexpr ScoreRules kTeamRules{.nilBonus = 100, .bagPenaltyPoint = -100, .goal = 500, .floor = -200};
constexpr ScoreRules kSoloRules{.nilBonus = 50, .bagPenaltyPoint = 0, .goal = 120, .floor = -50};

TEST(Scoring, EachSoloSeatScoresAlone) {
    const struct {
        SeatResult seat;
        SideResult side;
        int score;
    } cases[] = {
        {{4, 4}, {0, 0, 40}, 40},       {{4, 6}, {2, 0, 42}, 42},        {{4, 3}, {0, 0, -40}, -40},
        {{0, 0}, {0, -1, 0}, 50},       {{0, 0, true}, {0, -2, 0}, 100}, {{0, 2}, {2, 1, 2}, -48},
        {{0, 2, true}, {2, 2, 2}, -98},
    };
    // A made nil counts -1 and a failed one +1, doubled when blind, and the bonus is taken off
    // that many times. A nil with two tricks scores 2 - 50 = -48, and a blind one 2 - 100 = -98.
    for (const auto& [seat, side, score] : cases) {
        const SideResults sides = ScoreSides({{{1, 1}, {1, 1}, seat, {1, 1}}}, GameMode::Solo);
        EXPECT_EQ(sides[2], side) << seat.tricks << "/" << seat.bid;
        EXPECT_EQ(sides[0], (SideResult{0, 0, 10}));
        EXPECT_EQ(RoundPoints(sides[2], 0, kSoloRules).thisRoundPoint, score) << seat.tricks << "/" << seat.bid;
    }
}

TEST(Scoring, PartnersPoolTheirTricksButAnswerForTheirOwnNils) {
    const struct {
        SeatResult one, other;
        SideResult side;
        int score;
    } cases[] = {
        {{0, 1}, {4, 3}, {0, 1, 40}, -60}, {{0, 0}, {0, 0}, {0, -2, 0}, 200},         {{0, 1}, {0, 1}, {2, 2, 2}, -198},
        {{0, 0}, {0, 3}, {3, 0, 3}, 3},    {{0, 0, true}, {5, 4}, {0, -2, -50}, 150}, {{3, 1}, {2, 6}, {2, 0, 52}, 52},
    };
    // The tricks of a failed nil still help the partner: 1 + 3 meets the bid of 4, so the score is
    // 40 - 100 = -60. A made and a failed nil cancel out.
    for (const auto& [one, other, side, score] : cases) {
        const SideResults sides = ScoreSides({{{1, 1}, one, {1, 1}, other}}, GameMode::Part);
        EXPECT_EQ(sides, (SideResults{{{0, 0, 20}, side}})) << score;
        EXPECT_EQ(RoundPoints(sides[1], 0, kTeamRules).thisRoundPoint, score);
    }
}

TEST(Scoring, EveryTenthBagCostsOnceAndNoneIsTakenOff) {
    EXPECT_EQ(AddRound({9, 100}, {1, 0, 31}, kTeamRules), (SideTotal{10, 31}));
    EXPECT_EQ(AddRound({10, 100}, {0, 0, 30}, kTeamRules), (SideTotal{10, 130}));
    // Going from 8 to 21 bags passes both 10 and 20, so the penalty falls twice: 100 + 13 - 200 =
    // -87.
    EXPECT_EQ(AddRound({8, 100}, {13, 0, 13}, kTeamRules), (SideTotal{21, -87}));
    EXPECT_EQ(AddRound({9, 100}, {1, 0, 31}, kSoloRules), (SideTotal{10, 131}));
}

TEST(Scoring, AGameEndsAtTheGoalOrTheFloorWithASingleLeader) {
    constexpr GameOutcome kGoesOn, kWon{true, true}, kLost{true, false};
    const struct {
        std::vector<int> scores;
        GameOutcome outcome;
    } cases[] = {
        {{510, 490}, kWon},       {{500, 500}, kGoesOn},     {{300, -200}, kWon},         {{-210, -100}, kLost},
        {{499, -199}, kGoesOn},   {{510, 520}, kLost},       {{-200, -200}, kGoesOn},     {{130, 130, 0, 0}, kGoesOn},
        {{80, 10, -50, 0}, kWon}, {{10, 80, -50, 0}, kLost}, {{119, 0, 0, -49}, kGoesOn}, {{90, 90, 0, 120}, kLost},
    };
    // The first score is the player's. One side at either limit is enough to end the game, but a
    // shared top score plays on; 90 and 90 below a leader with 120 is no such tie.
    for (const auto& [scores, outcome] : cases) {
        EXPECT_EQ(JudgeGame(scores, scores.size() == 2 ? kTeamRules : kSoloRules), outcome)
            << testing::PrintToString(scores);
    }
}

}  // namespace
}  // namespace spades
