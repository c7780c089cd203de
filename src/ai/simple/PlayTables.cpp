/*
 * Turns the state of the bids into the strategy that a seat plays by. Situation boils a TableView
 * down to a few flags, LookUp hands them to a function picked by mode and level, and the Row that
 * comes back is indexed by the seat's place in the trick. The functions ending in _New serve
 * ChooseStrategy, their namesakes ChoosePlainStrategy. In these functions the first test that
 * holds wins, so the order of tests is the order of priority.
 */
#include "ai/simple/PlayTables.h"

#include "ai/simple/CardPickers.h"
#include "engine/core/Log.h"

namespace spades {

namespace {

// One strategy for each place in the trick.
using Row = std::array<PlayStrategy, kSeatCount>;

// A side's bid and the tricks taken towards it.
struct Contract {
    int bid = 0;
    int tricks = 0;

    bool IsShort() const { return tricks < bid; }
    // A bid of 5 with 3 tricks after 10 completed ones needs 2 of the 3 left and is open; after 12
    // only 1 is left, and it is not. A bid already made is not open either.
    bool IsOpen(int turnsCount) const { return IsShort() && bid - tricks <= kTricksPerRound - turnsCount; }
};

Contract ContractOf(const TableView& table, int seat) {
    Contract contract;
    for (int member = 0; member < kSeatCount; ++member) {
        if (SideOf(member, table.mode) != SideOf(seat, table.mode)) continue;
        contract.bid += table.seats[member].bid;
        contract.tricks += table.seats[member].tricks;
    }
    return contract;
}

// The seat's spades that no other hand can beat.
int TopSpadeRun(const TableView& table) {
    CardSet spades = table.CardsLeft().Of(CardSuit::Spade);
    int run = 0;
    // With A, K and J here and Q in another hand the run is 2: A and K are taken off in turn, then
    // Q comes up as the top and ends it.
    for (std::optional<Card> top = spades.Last(); top && table.Me().hand.Contains(*top); top = spades.Last(), ++run) {
        spades.Remove(*top);
    }
    return run;
}

struct Situation {
    explicit Situation(const TableView& table)
        : ownNil(table.Me().IsLiveNil()), partnerNil(table.IsPartnerNil()), bagsOn(table.bagsOn) {
        const Contract own = ContractOf(table, table.seat);
        isShort = own.IsShort();
        // With 2 tricks of 4 and a run of 2 the seat is short but not chasing, as 2 + 2 reaches
        // the bid; with a run of 1 it chases, if at least 2 tricks remain.
        chasing = own.IsOpen(table.turnsCount) && own.tricks + TopSpadeRun(table) < own.bid;
        // In the team modes the next seat is an opponent, and ContractOf adds its partner's
        // numbers. The solo functions do not read this flag.
        opponentsSettled = !ContractOf(table, table.NextSeat()).IsOpen(table.turnsCount);
        for (const int opponent : table.NilOpponents()) {
            const TableView::Seat& mate = table.seats[PartnerOf(opponent)];
            opponentNil = true;
            // Each pass overwrites the flag, yet in a team game the passes cannot disagree: two
            // nil opponents are each other's mates, both at 0 of 0.
            nilsMateIsDone = mate.tricks >= mate.bid;
        }
    }

    bool ownNil;
    bool partnerNil;
    bool bagsOn;
    bool isShort = false;
    // The bid can still be made, and the seat's sure spades do not make it already.
    bool chasing = false;
    bool opponentNil = false;
    // Team modes only: the opponents' bid is made or out of reach; a nil opponent's partner needs no more tricks.
    bool opponentsSettled = false;
    bool nilsMateIsDone = false;
};

constexpr Row kPlayLow{DefendStrategy_MS1, DefendStrategy_MS1, DefendStrategy_MS1, DefendStrategy_MS1};
constexpr Row kJuniorNil{DefendStrategy_MS1, DefendStrategy_MS2, DefendStrategy_MS2, DefendStrategy_MS2};
constexpr Row kSoloSeniorNil{DefendStrategy_MS1, DefendStrategy_MS2, DefendStrategy_MS2, DefendStrategy_MS4};
constexpr Row kTeamSeniorNil{DefendStrategy_M3, DefendStrategy_M3, DefendStrategy_M3, DefendStrategy_MS4};

// The rows that differ in their lead or their last seat only.
constexpr Row SoloJuniorTake(PlayStrategy lead) {
    return {lead, TryGetTrickStrategy_MS2, TryGetTrickStrategy_MS2, TryGetTrickStrategy_S6};
}
constexpr Row SoloSeniorTake(PlayStrategy lead) {
    return {lead, TryGetTrickStrategy_S5, TryGetTrickStrategy_S5, TryGetTrickStrategy_S6};
}
constexpr Row SoloDuck(PlayStrategy lead) {
    return {lead, DefendStrategy_S6, DefendStrategy_S6, DefendStrategy_MS4};
}
// By the third and fourth place the partner, two places earlier, has played, so these share a
// strategy; in the second place the partner is still to come.
constexpr Row TeamJuniorTake(PlayStrategy lead, PlayStrategy afterPartner) {
    return {lead, TryGetTrickStrategy_MS2, afterPartner, afterPartner};
}
constexpr Row TeamSeniorTake(PlayStrategy lead, PlayStrategy last) {
    return {lead, TryGetTrickStrategy_M4, TryGetTrickStrategy_M4, last};
}
constexpr Row TeamDuck(PlayStrategy lead, PlayStrategy last) {
    return {lead, DefendStrategy_M5, DefendStrategy_M5, last};
}
constexpr Row Assist(PlayStrategy second, PlayStrategy afterPartner) {
    return {AssistStrategy_M1, second, afterPartner, afterPartner};
}

// Asked for only while the partner's nil holds. The partner then adds 0 to both sums, so isShort
// speaks of this seat's own bid alone.
PlayStrategy AssistAfterPartner(const Situation& s) {
    return s.bagsOn && !s.isShort ? AssistStrategy_M4 : AssistStrategy_M5_New;
}

PlayStrategy NilWatch(const Situation& s) {
    return s.bagsOn && s.nilsMateIsDone ? DefendStrategy_M8_New : DefendStrategy_M7_New;
}

Row SoloJuniorDropCard_New(const Situation& s) {
    // Must come first: 0 tricks of 0 is neither short nor chasing, so a nil seat would fall
    // through to the row for a bid already made.
    if (s.ownNil) return kJuniorNil;
    if (s.chasing) return SoloJuniorTake(TryGetTrickStrategy_MS7_New);
    if (s.isShort) return kPlayLow;
    return s.bagsOn ? SoloDuck(DefendStrategy_MS1) : SoloJuniorTake(TryGetTrickStrategy_MS1_New);
}

Row SoloSeniorDropCard_New(const Situation& s) {
    if (s.ownNil) return kSoloSeniorNil;
    if (s.chasing) return SoloSeniorTake(TryGetTrickStrategy_MS7_New);
    if (s.isShort) return kPlayLow;
    return s.bagsOn ? SoloDuck(DefendStrategy_S6) : SoloSeniorTake(TryGetTrickStrategy_MS8_New);
}

Row MultiJuniorDropCard_New(const Situation& s) {
    // Both nil tests must precede chasing, which goes by the side's joint bid: a nil seat whose
    // partner still needs tricks would otherwise get a take row.
    if (s.ownNil) return kJuniorNil;
    if (s.partnerNil) return Assist(AssistStrategy_M2, AssistAfterPartner(s));
    if (s.chasing) return TeamJuniorTake(TryGetTrickStrategy_MS7_New, TryGetTrickStrategy_M3_New);
    if (s.opponentNil) return TeamDuck(DefendStrategy_MS1, NilWatch(s));
    if (s.opponentsSettled && s.isShort) return kPlayLow;
    if (s.opponentsSettled && s.bagsOn) return TeamDuck(DefendStrategy_MS1, DefendStrategy_M8_New);
    return TeamJuniorTake(TryGetTrickStrategy_MS1_New, TryGetTrickStrategy_M3_New);
}

// Runs the same tests in the same order as MultiJuniorDropCard_New; only the rows differ, so a
// change of priority concerns both.
Row MultiSeniorDropCard_New(const Situation& s) {
    if (s.ownNil) return kTeamSeniorNil;
    if (s.partnerNil) return Assist(AssistStrategy_M3_New, AssistAfterPartner(s));
    if (s.chasing) return TeamSeniorTake(TryGetTrickStrategy_MS7_New, TryGetTrickStrategy_M3_New);
    if (s.opponentNil) return TeamDuck(DefendStrategy_M5, NilWatch(s));
    if (s.opponentsSettled && s.isShort) return kPlayLow;
    if (s.opponentsSettled && s.bagsOn) return TeamDuck(DefendStrategy_M5, DefendStrategy_M8_New);
    return TeamSeniorTake(TryGetTrickStrategy_MS8_New, TryGetTrickStrategy_M3_New);
}

Row SoloJuniorDropCard(const Situation& s) {
    if (s.ownNil) return kJuniorNil;
    if (s.chasing) return SoloJuniorTake(TryGetTrickStrategy_MS1);
    return s.isShort ? kPlayLow : SoloDuck(DefendStrategy_MS1);
}

Row SoloSeniorDropCard(const Situation& s) {
    if (s.ownNil) return kSoloSeniorNil;
    if (s.chasing) return SoloSeniorTake(TryGetTrickStrategy_MS1);
    return s.isShort ? kPlayLow : SoloDuck(DefendStrategy_S6);
}

Row MultiJuniorDropCard(const Situation& s) {
    if (s.ownNil) return kJuniorNil;
    if (s.partnerNil) return Assist(AssistStrategy_M2, AssistStrategy_M4);
    if (s.chasing || (!s.opponentNil && (!s.opponentsSettled || !s.bagsOn))) {
        return TeamJuniorTake(TryGetTrickStrategy_MS1, TryGetTrickStrategy_M3);
    }
    // A short side that faces a nil gets kPlayLow here, whereas MultiSeniorDropCard tests
    // opponentNil first and ducks.
    return s.isShort ? kPlayLow : TeamDuck(DefendStrategy_MS1, DefendStrategy_MS4);
}

Row MultiSeniorDropCard(const Situation& s) {
    constexpr Row kTake = TeamSeniorTake(TryGetTrickStrategy_MS1, TryGetTrickStrategy_M3);
    constexpr Row kDuck = TeamDuck(DefendStrategy_M5, DefendStrategy_MS4);
    if (s.ownNil) return kTeamSeniorNil;
    if (s.partnerNil) return Assist(AssistStrategy_M3, AssistStrategy_M4);
    if (s.chasing) return kTake;
    if (s.opponentNil) return kDuck;
    if (!s.opponentsSettled) {
        return {TryGetTrickStrategy_MS1, TryGetTrickStrategy_MS2, TryGetTrickStrategy_M4, TryGetTrickStrategy_M3};
    }
    if (!s.bagsOn) return kTake;
    return s.isShort ? kPlayLow : kDuck;
}

// By whether it is a team game, then by level.
using Tables = Row (*const[2][2])(const Situation&);

PlayStrategy LookUp(const Tables& tables, const TableView& table, AiTpye level) {
    // Any level but Senior counts as Junior. With two cards on the table Place() is 3 and picks
    // element 2; a trick that already has four cards would make at() throw std::out_of_range.
    return tables[IsTeamMode(table.mode)][level == AiTpye::Senior](Situation(table)).at(table.Place() - 1);
}

}  // namespace

PlayStrategy ChooseStrategy(const TableView& table, AiTpye level) {
    // The entries must stay in the order that LookUp indexes: Solo before team, Junior before
    // Senior.
    constexpr Tables kTables{{SoloJuniorDropCard_New, SoloSeniorDropCard_New},
                             {MultiJuniorDropCard_New, MultiSeniorDropCard_New}};
    return LookUp(kTables, table, level);
}

Card PlayOrAnyLegal(const TableView& table, const std::function<Card(const TableView&)>& choose) {
    try {
        // The strategy has to be looked up inside choose, not before the call, for this handler to
        // cover a failed look-up too.
        return choose(table);
    } catch (const std::exception& error) {
        engine::LogError("Something Wrong : {0}", error.what());
        return Certain(table.LegalCards().AnyAtRandom());
    }
}

PlayStrategy ChoosePlainStrategy(const TableView& table, AiTpye level) {
    constexpr Tables kTables{{SoloJuniorDropCard, SoloSeniorDropCard}, {MultiJuniorDropCard, MultiSeniorDropCard}};
    return LookUp(kTables, table, level);
}

}  // namespace spades
