#pragma once

#include <functional>
#include <string_view>

#include "ai/adapters/CardInfo.h"
#include "ai/library/IGame.h"
#include "ai/library/IScore.h"
#include "ai/simple/TableView.h"
#include "core/scoring/Scoring.h"

namespace test {

namespace rule_ai = spades::rule_ai;

// Card names ("s14 h2") to cards, and back.
std::vector<spades::Card> ParseCards(std::string_view names);
spades::CardSet SetOf(std::string_view names);
std::string Names(spades::CardSet cards);

// A round as plain data, which both kinds of AI can play: the built-in one reads `view`, the library the interfaces.
class SimulatedTable : public rule_ai::IGame, public rule_ai::IScore {
public:
    using Player = rule_ai::Player;

    spades::TableView view;
    int score = 0;
    int bags = 0;

    // Puts the library's scene components into this run, and gives them a new table.
    static std::shared_ptr<SimulatedTable> WithLibrary();

    // Shuffles by the seed alone.
    void Deal(std::uint64_t seed, int leader);
    // Tells the library, if there is one, of the hands.
    void StartRound() const;
    // For the seat whose turn it is. The fourth card also collects the trick.
    void Play(spades::Card card);

    Player CurrentTurn() const override { return spades::IndexToPlayer(view.seat); }
    rule_ai::SpadeMode SpadeMode() const override;
    Player TrickBeginner() const override { return spades::IndexToPlayer(Leader()); }
    rule_ai::Suit TrickBeginSuit() const override;
    rule_ai::CardPtr TrickBiggestCard() const override;
    Player TrickBiggestPlayer() const override;
    int PenaltyBags() const override { return view.bagsOn ? 5 : 0; }
    int NilBouns() const override { return 100; }
    int TargetPoint() const override { return 200; }
    bool IsFirstRound() const override { return view.turnsCount == 0; }
    bool IsSpadeBroken() const override { return view.spadesBroken; }
    const rule_ai::ByPlayer<rule_ai::CardPtr>& TrickCards() const override;
    const rule_ai::ByPlayer<rule_ai::BySuit<bool>>& PlayerNoneSuit() const override { return shownOut; }
    int BidValue(Player player) const override { return view.seats[spades::PlayerToIndex(player)].bid; }
    int GainValue(Player player) const override { return view.seats[spades::PlayerToIndex(player)].tricks; }
    std::vector<int> CardValueOnHand(rule_ai::Suit suit) const override;

    int TotalScore(Player) const override { return score; }
    int TeamTotalScore(int) const override { return score; }
    int TotalBags(Player) const override { return bags; }

    rule_ai::ByPlayer<rule_ai::BySuit<bool>> shownOut{};

private:
    int Leader() const { return view.SeatAfter(spades::kSeatCount + 1 - view.Place()); }
    void UpdateKnowledge();

    mutable rule_ai::ByPlayer<rule_ai::CardPtr> trickCards_;
};

// A way to bid and play for the seat whose turn it is.
struct Contestant {
    std::function<int(const spades::TableView&)> bid;
    std::function<std::optional<spades::Card>(const spades::TableView&)> play;

    static Contestant BuiltIn(spades::AiTpye level);
    // Bids as the built-in AI does.
    static Contestant RandomPlay();
    static Contestant Trees();
};

// Plays a dealt round, `even` in seats 0 and 2 and `odd` in the others. Throws on a missing or illegal card.
spades::SeatResults PlayRound(SimulatedTable& table, const Contestant& even, const Contestant& odd);

// How many points a round `own` scores more than `other`, for a team or, in Solo, for a seat.
struct Margin {
    double mean = 0;
    double standardError = 0;
};
// Each deal is played from both sides.
Margin Compare(SimulatedTable& table, const Contestant& own, const Contestant& other, int deals);

}  // namespace test
