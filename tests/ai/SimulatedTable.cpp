/*
 * Simulates rounds on plain data so that AIs can be measured against each other. Deal fills the
 * view, PlayRound asks the contestants for bids and cards, and Play applies each card and reports
 * it to the library when one is active. The library looks back at the same view through the
 * interface methods. Compare sums such rounds into a margin.
 */
#include "ai/SimulatedTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "ai/library/AIManager.h"
#include "ai/simple/BidEstimate.h"
#include "ai/simple/PlayTables.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"

namespace test {

using namespace spades;
using rule_ai::AIManager;
using rule_ai::CardPtr;

std::vector<Card> ParseCards(std::string_view names) {
    std::vector<Card> cards;
    for (const std::string& name : engine::Words(names)) {
        // The letter's place in "shcd" picks the suit, so the string must keep the order of
        // kSuitOrder; s14 gives place 0 and number 14.
        cards.push_back({kSuitOrder.at(std::string_view("shcd").find(name[0])), std::stoi(name.substr(1))});
    }
    return cards;
}

CardSet SetOf(std::string_view names) {
    CardSet set;
    for (const Card card : ParseCards(names)) set.Add(card);
    return set;
}

std::string Names(CardSet cards) {
    std::vector<std::string> names;
    for (const Card card : cards) names.push_back(CardName(card));
    return engine::Join(names, " ");
}

std::shared_ptr<SimulatedTable> SimulatedTable::WithLibrary() {
    engine::InstantiateText(R"(<Node><Include src="Prefabs/AI/Library"/></Node>)");
    const auto table = std::make_shared<SimulatedTable>();
    AIManager::Instance()->Init(table, table);
    return table;
}

void SimulatedTable::Deal(std::uint64_t seed, int leader) {
    // Mode and bag rule are carried over; everything else in the view starts from its defaults.
    view = {.mode = view.mode, .bagsOn = view.bagsOn, .seat = leader};
    shownOut = {};
    engine::RandomGenerator random(seed);
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 0);
    for (int left = kDeckSize; left > 0; --left) {
        // Each draw fixes the last open slot and deals it at once. With 52 cards, left runs 52,
        // 51, 50, 49 for seats 0, 3, 2, 1, so each hand gets 13.
        std::swap(deck[left - 1], deck[random.Below(left)]);
        view.seats[left % kSeatCount].hand.Add(CardAt(deck[left - 1]));
    }
    StartRound();
}

void SimulatedTable::StartRound() const {
    if (!AIManager::IsActive()) return;
    rule_ai::Hands hands;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const Card card : view.seats[seat].hand)
            hands[IndexToPlayer(seat)].push_back(std::make_shared<CardInfo>(card));
    }
    AIManager::Instance()->StartRound(std::move(hands));
}

void SimulatedTable::Play(Card card) {
    // The library is told first, while CurrentTurn still names the seat that plays.
    if (AIManager::IsActive()) AIManager::Instance()->DropCard(CurrentTurn(), CardInfo(card));
    view.seats[view.seat].hand.Remove(card);
    view.trick.push_back(card);
    // The card is already in the trick, so a lead sets the led suit itself and cannot count as a
    // void; h2 on a led club marks clubs.
    if (card.suit != view.Led()) shownOut[CurrentTurn()][ToLibrarySuit(view.Led())] = true;
    view.spadesBroken |= card.suit == CardSuit::Spade;
    view.seat = view.NextSeat();
    if (view.trick.size() == kSeatCount) {
        // The winner has to be read before the trick is cleared, and leads the next one.
        view.seat = view.WinningSeat();
        ++view.seats[view.seat].tricks;
        ++view.turnsCount;
        view.trick.clear();
    }
    UpdateKnowledge();
}

// A seat knows who has shown out of a suit, and when it holds all that is left of one.
void SimulatedTable::UpdateKnowledge() {
    for (const CardSuit suit : kSuitOrder) {
        // Seen from the seat now to move, so it is worked out again after each card. If that seat
        // holds the rest of a suit, the entry turns false for every seat, its own included.
        const bool exhausted = view.CardsLeft().Of(suit) == view.Me().hand.Of(suit);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            view.mayHold[seat][SuitValue(suit)] = !exhausted && !shownOut[IndexToPlayer(seat)][ToLibrarySuit(suit)];
        }
    }
}

rule_ai::SpadeMode SimulatedTable::SpadeMode() const {
    return IsTeamMode(view.mode) ? rule_ai::SpadeMode::Partner : rule_ai::SpadeMode::Solo;
}

rule_ai::Suit SimulatedTable::TrickBeginSuit() const {
    // DIAMONDS is only a filler on an empty trick; a null TrickBiggestCard tells an open lead from
    // a diamond one.
    return view.IsLeading() ? rule_ai::Suit::DIAMONDS : ToLibrarySuit(view.Led());
}

CardPtr SimulatedTable::TrickBiggestCard() const {
    if (view.IsLeading()) return nullptr;
    return std::make_shared<CardInfo>(view.trick[WinningPosition(view.trick, view.Led())]);
}

rule_ai::Player SimulatedTable::TrickBiggestPlayer() const {
    return view.IsLeading() ? Player::Player : IndexToPlayer(view.WinningSeat());
}

const rule_ai::ByPlayer<CardPtr>& SimulatedTable::TrickCards() const {
    // The interface returns a reference, so the array is a member, and a later call overwrites
    // what an earlier one returned. Seats that have not played stay null.
    trickCards_ = {};
    for (int seat = Leader(); const Card card : view.trick) {
        trickCards_[IndexToPlayer(seat++ % kSeatCount)] = std::make_shared<CardInfo>(card);
    }
    return trickCards_;
}

std::vector<int> SimulatedTable::CardValueOnHand(rule_ai::Suit suit) const {
    std::vector<int> ranks;
    for (const Card card : view.CardsLeft().Of(ToCardSuit(suit))) ranks.push_back(ToRank(card.number));
    std::ranges::reverse(ranks);
    return ranks;
}

Contestant Contestant::BuiltIn(AiTpye level) {
    const auto bid = [](const TableView& view) {
        const int partners = IsTeamMode(view.mode) ? view.seats[view.Opposite()].bid : 0;
        // Keeps a team's bids within 13: an estimate of 5 beside a partner's 10 becomes 3.
        return std::min(BidEstimate(view.Me().hand).Bid(), kTricksPerRound - partners);
    };
    return {bid, [level](const TableView& view) { return ChooseStrategy(view, level)(view); }};
}

Contestant Contestant::RandomPlay() {
    return {BuiltIn(AiTpye::Junior).bid, [](const TableView& view) { return view.LegalCards().AnyAtRandom(); }};
}

Contestant Contestant::Trees() {
    const auto bid = [](const TableView& view) { return AIManager::Instance()->BidSuggest(IndexToPlayer(view.seat)); };
    const auto play = [answer = std::make_shared<std::optional<Card>>()](const TableView& view) {
        answer->reset();
        AIManager::Instance()->Step(IndexToPlayer(view.seat), [answer](const CardPtr& card) {
            // A second card in the same step finds the first one here and throws. The result is
            // read right after Step, so the library must answer before Step returns.
            if (std::exchange(*answer, ToCard(*card))) throw std::logic_error("two cards in one step");
        });
        return *answer;
    };
    return {bid, play};
}

SeatResults PlayRound(SimulatedTable& table, const Contestant& even, const Contestant& odd) {
    TableView& view = table.view;
    const auto inTurn = [&]() -> const Contestant& { return view.seat % 2 == 0 ? even : odd; };
    // Bidding starts with the leader and, after four moves of view.seat, is back there for the
    // first lead.
    for (int bids = 0; bids < kSeatCount; ++bids, view.seat = view.NextSeat())
        view.seats[view.seat].bid = inTurn().bid(view);

    while (view.turnsCount < kTricksPerRound) {
        const std::optional<Card> card = inTurn().play(view);
        if (!card || !view.LegalCards().Contains(*card)) {
            throw std::runtime_error((card ? CardName(*card) : "no card") + " in place of " + Names(view.LegalCards()));
        }
        table.Play(*card);
    }

    SeatResults results;
    for (int seat = 0; seat < kSeatCount; ++seat) results[seat] = {view.seats[seat].bid, view.seats[seat].tricks};
    return results;
}

Margin Compare(SimulatedTable& table, const Contestant& own, const Contestant& other, int deals) {
    const GameMode mode = table.view.mode;
    const ScoreRules rules{.nilBonus = 100, .bagPenaltyPoint = table.view.bagsOn ? -100 : 0};
    const auto leadOfEvenSeats = [&](int deal, const Contestant& even, const Contestant& odd) {
        table.Deal(deal, deal % kSeatCount);
        const SideResults sides = ScoreSides(PlayRound(table, even, odd), mode);
        double lead = 0;
        for (int side = 0; side < SideCount(mode); ++side) {
            // Every number of carried bags comes up equally often, so each bag costs what it does in the long run.
            lead += RoundPoints(sides[side], deal % kBagsPerPenalty, rules).thisRoundPoint * (side % 2 == 0 ? 1 : -1);
        }
        // In Solo, sides with 40, 30, 50 and 20 points give a lead of 40, which is 20 a seat.
        return lead / (SideCount(mode) / 2.0);
    };

    double sum = 0;
    double squares = 0;
    for (int deal = 0; deal < deals; ++deal) {
        const double asEven = leadOfEvenSeats(deal, own, other);
        // Both runs use the same cards and leader, so the luck of the deal cancels: if the cards
        // favour the even seats by 40 and own is 20 better, the leads are 60 and 20, and half
        // their difference is 20.
        const double margin = (asEven - leadOfEvenSeats(deal, other, own)) / 2;
        sum += margin;
        squares += margin * margin;
    }
    const double mean = sum / deals;
    // Needs at least two deals, as it divides by deals - 1. Margins of 10 and 30 have mean 20 and
    // variance 100, so the error is 10.
    return {mean, std::sqrt((squares / deals - mean * mean) / (deals - 1))};
}

}  // namespace test
