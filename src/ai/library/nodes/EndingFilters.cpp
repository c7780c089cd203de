// Filters that play the last tricks of the round out in full.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "ai/library/SpadeGame.h"
#include "ai/library/nodes/BaseAction.h"

namespace Vantrel::Exp::AI {

namespace {

// A set of cards, one bit each: sixteen bits to a suit, the ace-high rank within it.
using CardBits = std::uint64_t;

constexpr int kBitsPerSuit = 16;
constexpr CardBits kSuitBits = (CardBits{1} << kBitsPerSuit) - 1;
constexpr int kPointsPerTrick = 10;
// In the long run ten bags cost 100 points, so each one costs ten whenever it falls.
constexpr int kBagCost = 10;

constexpr int SeatIndex(Player seat) {
    return static_cast<int>(seat);
}
constexpr int SuitOf(int bit) {
    return bit / kBitsPerSuit;
}
constexpr CardBits SuitMask(int suit) {
    return kSuitBits << (suit * kBitsPerSuit);
}
constexpr int kSpades = static_cast<int>(Suit::SPADES);

int BitOf(const ICard& card) {
    return static_cast<int>(card.GetRealCardSuit()) * kBitsPerSuit + AceHigh(card.GetRealRank());
}

// Whom the seats play for.
enum class Model {
    // Every seat for its own side's points.
    Own,
    // Every seat for its side's lead over the average of the other sides.
    Lead,
    // The other seats against the deciding one, which plays for its points.
    Worst,
};
constexpr std::string_view kModels[]{"Own", "Lead", "Worst"};

using Points = std::array<int, kPlayerCount>;

// Every way the rest of the round can go, from the table as it stands, with all hands known. Nothing is allocated.
class Ending {
public:
    Ending(Model model, int bagCost, int nilBonus) : model_(model), bagCost_(bagCost), nilBonus_(nilBonus) {
        const IGame& game = AIManager::TheGame();
        teams_ = SpadeGame::IsTeamGame();
        for (const Player seat : kPlayers) {
            const int index = SeatIndex(seat);
            for (const Suit suit : kSuits) {
                for (const CardPtr& card : AIManager::CardsOf(seat).Held(suit)) hands_[index] |= Bit(BitOf(*card));
            }
            bids_[index] = game.BidValue(seat);
            tricks_[index] = game.GainValue(seat);
        }
        broken_ = game.IsSpadeBroken();
        self_ = SeatIndex(game.CurrentTurn());
        leader_ = SeatIndex(game.TrickBeginner());
        const ByPlayer<CardPtr>& trick = game.TrickCards();
        for (int seat = leader_; seat != self_; seat = (seat + 1) % kPlayerCount) {
            const CardPtr& card = trick[static_cast<Player>(seat)];
            if (card) trick_[played_++] = BitOf(*card);
        }
    }

    // The points that every side ends the round with when the deciding seat plays this card of its hand.
    Points After(const ICard& card) {
        const int bit = BitOf(card);
        return Play(bit, [this] { return Solve(); });
    }

    // How much the seat wants that end of the round.
    int Worth(int seat, const Points& points) const {
        if (model_ != Model::Lead) return points[seat];
        int all = 0;
        for (const int each : points) all += each;
        // Its points less the others' average, times the three other seats.
        return kPlayerCount * points[seat] - all;
    }
    int Self() const { return self_; }

private:
    static constexpr CardBits Bit(int bit) { return CardBits{1} << bit; }

    int Mover() const { return (leader_ + played_) % kPlayerCount; }

    CardBits Legal(int seat) const {
        const CardBits hand = hands_[seat];
        if (played_ == 0) {
            const CardBits sides = hand & ~SuitMask(kSpades);
            return broken_ || sides == 0 ? hand : sides;
        }
        const CardBits led = hand & SuitMask(SuitOf(trick_[0]));
        return led != 0 ? led : hand;
    }

    // The position in the trick of the card that wins it.
    int Winner() const {
        int best = 0;
        for (int i = 1; i < kPlayerCount; ++i) {
            const bool trumps = SuitOf(trick_[i]) == kSpades && SuitOf(trick_[best]) != kSpades;
            const bool higher = SuitOf(trick_[i]) == SuitOf(trick_[best]) && trick_[i] > trick_[best];
            if (trumps || higher) best = i;
        }
        return best;
    }

    // Plays the mover's card, asks `then` and takes the card back; a full trick is collected for the while.
    template <class Then>
    Points Play(int bit, Then then) {
        const int mover = Mover();
        const bool wasBroken = broken_;
        hands_[mover] &= ~Bit(bit);
        trick_[played_++] = bit;
        broken_ = broken_ || SuitOf(bit) == kSpades;
        Points points;
        if (played_ < kPlayerCount) {
            points = then();
        } else {
            const int leader = leader_;
            const std::array<int, kPlayerCount> trick = trick_;
            const int winner = (leader_ + Winner()) % kPlayerCount;
            ++tricks_[winner];
            leader_ = winner;
            played_ = 0;
            points = then();
            --tricks_[winner];
            leader_ = leader;
            trick_ = trick;
            played_ = kPlayerCount;
        }
        --played_;
        broken_ = wasBroken;
        hands_[mover] |= Bit(bit);
        return points;
    }

    Points Solve() {
        if (played_ == 0 && std::ranges::all_of(hands_, [](CardBits hand) { return std::popcount(hand) == 1; }))
            return LastTrick();
        const int mover = Mover();
        CardBits legal = Legal(mover);
        if (legal == 0) return Score();

        CardBits inPlay = 0;
        for (const CardBits hand : hands_) inPlay |= hand;
        for (int i = 0; i < played_; ++i) inPlay |= Bit(trick_[i]);

        Points best{};
        bool found = false;
        while (legal != 0) {
            const int bit = std::countr_zero(legal);
            legal &= legal - 1;
            // Of cards next to each other among those in play, the highest stands for all.
            const CardBits above = inPlay & SuitMask(SuitOf(bit)) & ~((Bit(bit) << 1) - 1);
            if (above != 0 && (hands_[mover] & Bit(std::countr_zero(above))) != 0) continue;

            const Points points = Play(bit, [this] { return Solve(); });
            if (!found || Prefers(mover, points, best)) best = points;
            found = true;
        }
        return best;
    }

    // Each seat plays the one card it has left.
    Points LastTrick() {
        for (int i = 0; i < kPlayerCount; ++i) trick_[i] = std::countr_zero(hands_[(leader_ + i) % kPlayerCount]);
        const int winner = (leader_ + Winner()) % kPlayerCount;
        ++tricks_[winner];
        const Points points = Score();
        --tricks_[winner];
        return points;
    }

    // Whether the mover takes `a` over `b`. A seat that is indifferent keeps the first card tried: its lowest, hearts
    // first and spades last.
    bool Prefers(int mover, const Points& a, const Points& b) const {
        if (mover == self_ || model_ != Model::Worst) return Worth(mover, a) > Worth(mover, b);
        return Worth(self_, a) < Worth(self_, b);
    }

    int SideOf(int seat) const { return teams_ ? seat % 2 : seat; }

    // The round's points, by seat: each seat gets its side's.
    Points Score() const {
        std::array<int, kPlayerCount> bid{};
        std::array<int, kPlayerCount> taken{};
        std::array<int, kPlayerCount> nils{};
        for (int seat = 0; seat < kPlayerCount; ++seat) {
            const int side = SideOf(seat);
            bid[side] += bids_[seat];
            taken[side] += tricks_[seat];
            if (bids_[seat] == 0) nils[side] += tricks_[seat] == 0 ? nilBonus_ : -nilBonus_;
        }
        Points points{};
        for (int seat = 0; seat < kPlayerCount; ++seat) {
            const int side = SideOf(seat);
            const int bags = std::max(taken[side] - bid[side], 0);
            const int contract =
                taken[side] < bid[side] ? -kPointsPerTrick * bid[side] : kPointsPerTrick * bid[side] + bags;
            points[seat] = contract + nils[side] - bagCost_ * bags;
        }
        return points;
    }

    Model model_;
    int bagCost_;
    int nilBonus_;
    bool teams_ = false;
    std::array<CardBits, kPlayerCount> hands_{};
    std::array<int, kPlayerCount> bids_{};
    std::array<int, kPlayerCount> tricks_{};
    bool broken_ = false;
    int self_ = 0;
    int leader_ = 0;
    // The cards of the trick in the order played; `played_` of them are down.
    std::array<int, kPlayerCount> trick_{};
    int played_ = 0;
};

// With at most `tricks` tricks left in the round, keeps one of the available cards that bring the seat the most by the
// end of the round, the others playing as the model says (see Model). Bags are counted at their cost while the rule is
// on. Fails, and narrows nothing, with more tricks left.
class BestEnding : public BaseFilter {
    void Load(TaskParameters& p) override {
        p.Read("tricks", tricks_);
        p.ReadEnum("model", model_, kModels);
    }

    void OnStart() override {
        searched_ = SpadeGame::TricksLeft() <= tricks_;
        if (!searched_) return;

        Ending ending(model_, Game().PenaltyBags() != 0 ? kBagCost : 0, Game().NilBouns());
        BySuit<std::array<int, kBitsPerSuit>> worth{};
        int most = 0;
        bool any = false;
        for (const Suit suit : kSuits) {
            const std::span<const CardPtr> cards = Cards().Available(suit);
            for (std::size_t i = 0; i < cards.size(); ++i) {
                worth[suit][i] = ending.Worth(ending.Self(), ending.After(*cards[i]));
                most = any ? std::max(most, worth[suit][i]) : worth[suit][i];
                any = true;
            }
        }
        // Of the best cards, the lowest in the first suit, hearts first and spades last: high cards and trumps stay.
        for (const Suit suit : kSuits) {
            const std::span<const CardPtr> cards = Cards().Available(suit);
            const auto best = std::ranges::find(worth[suit].begin(), worth[suit].begin() + cards.size(), most);
            if (best == worth[suit].begin() + cards.size()) continue;
            const int index = static_cast<int>(best - worth[suit].begin());
            Cards().KeepWithin(suit, index, index);
            Cards().SetOnlySuitAvailable(suit, true);
            break;
        }
        LogView();
    }

    TaskStatus OnUpdate() override { return searched_ ? SuccessIfAvailable() : TaskStatus::Failure; }

    int tricks_ = 3;
    Model model_ = Model::Own;
    bool searched_ = false;
};
REGISTER_TASK(BestEnding);

}  // namespace

}  // namespace Vantrel::Exp::AI
