#pragma once

#include <vector>

#include "ai/simple/CardSet.h"
#include "core/rules/TrickRules.h"

namespace spades {

// The table as one seat finds it when it has to play. It shows all four hands: the built-in AI looks at them.
struct TableView {
    struct Seat {
        CardSet hand;
        int bid = 0;
        int tricks = 0;

        bool IsLiveNil() const { return bid == 0 && tricks == 0; }
    };

    GameMode mode = GameMode::Part;
    bool bagsOn = false;
    std::array<Seat, kSeatCount> seats;
    // The deciding seat, and what it can tell of the other hands.
    int seat = 0;
    MayHoldTable mayHold = kMayHoldAnything;
    // Tricks completed in this round.
    int turnsCount = 0;
    bool spadesBroken = false;
    // The cards played to this trick, in order.
    std::vector<Card> trick;

    // --- The seats.
    const Seat& Me() const { return seats[seat]; }
    int SeatAfter(int steps) const { return (seat + steps) % kSeatCount; }
    int NextSeat() const { return SeatAfter(1); }
    // The seat opposite, which is a partner in the team modes only.
    int Opposite() const { return PartnerOf(seat); }
    bool IsPartner(int other) const { return IsTeamMode(mode) && other == Opposite(); }
    bool IsNilOpponent(int other) const { return other != seat && !IsPartner(other) && seats[other].IsLiveNil(); }
    bool IsPartnerNil() const { return IsTeamMode(mode) && seats[Opposite()].IsLiveNil(); }
    // The opponents whose nil still holds, in seat order.
    std::vector<int> NilOpponents() const;

    // --- The trick. All but Place and IsLeading need a card on the table.
    // 1 for the leader to 4 for the last seat.
    int Place() const { return static_cast<int>(trick.size()) + 1; }
    bool IsLeading() const { return trick.empty(); }
    CardSuit Led() const { return trick.at(0).suit; }
    int Value(Card card) const { return CardStrength(card, Led()); }
    int WinningValue() const { return Value(trick.at(WinningPosition(trick, Led()))); }
    int WinningSeat() const;

    // --- The cards.
    CardSet LegalCards() const { return LegalCardsOf(seat); }
    CardSet LegalCardsOf(int other) const;
    // The values of the weakest and the strongest card that a seat could add to the trick.
    int MinValueOf(int other) const;
    int MaxValueOf(int other) const;
    // What the four hands hold, and the highest of it in each suit.
    CardSet CardsLeft() const;
    CardSet TopCards() const { return CardsLeft().HighestOfEachSuit(); }
    // How many other seats are known to hold none of the suit.
    int KnownVoids(CardSuit suit) const;
};

}  // namespace spades
