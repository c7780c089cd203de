/*
 * Keeps a seat's cards by suit, with a view on top that marks the ones still being considered: a
 * flag and an index window for each suit. Selecting flips flags or moves window ends and never
 * removes a card, so steps can be chained, each working on what the last one left. Reset opens the
 * view fully again. The selectors depend on cards in ascending order with the ace last, which Init
 * takes over from its caller.
 */
#include "ai/library/PlayerCards.h"

#include <fmt/compile.h>

#include <algorithm>

#include "ai/library/BehaviorCommon.h"

namespace Vantrel::Exp::AI {

namespace {

bool IsApart(const ICard& a, const ICard& b, int ranks) {
    // The distance in rank matters within one suit only; cards of different suits always count as
    // apart.
    return a.GetRealCardSuit() != b.GetRealCardSuit() ||
           PlayerCards::RankDelta(a.GetRealRank(), b.GetRealRank()) >= ranks;
}

}  // namespace

void PlayerCards::Init(const Hands& playerCards) {
    for (const CardPtr& card : playerCards[player_]) suits_[card->GetRealCardSuit()].cards.push_back(card);
    Reset();
}

void PlayerCards::Clear() {
    for (SuitView& suit : suits_) suit.cards.clear();
    Reset();
}

void PlayerCards::DropCard(const ICard& card) {
    CardPtrs& cards = suits_[card.GetRealCardSuit()].cards;
    // A card that the view does not hold changes nothing here, but the narrowing is still undone
    // below.
    const auto found = std::ranges::find(cards, card.GetRealRank(), &ICard::GetRealRank);
    if (found != cards.end()) cards.erase(found);
    // Erasing shifts the cards behind the gap and shortens the suit, so the old window would no
    // longer fit.
    Reset();
}

void PlayerCards::Reset() {
    for (SuitView& suit : suits_) {
        suit.on = true;
        suit.start = 0;
        // An empty suit gets end = -1, which makes its window 0 cards long.
        suit.end = static_cast<int>(suit.cards.size()) - 1;
    }
}

std::span<const CardPtr> PlayerCards::Window(Suit suit) const {
    const SuitView& view = suits_[suit];
    // An emptied window has start = end + 1 and so a length of 0. No selector may push the ends
    // further apart, or the length would turn negative.
    return Held(suit).subspan(view.start, view.end - view.start + 1);
}

std::span<const CardPtr> PlayerCards::Available(Suit suit) const {
    return IsSuitOn(suit) ? Window(suit) : std::span<const CardPtr>();
}

CardPtrs PlayerCards::AvailableCards() const {
    CardPtrs cards;
    for (const Suit suit : kSuits) std::ranges::copy(Available(suit), std::back_inserter(cards));
    return cards;
}

bool PlayerCards::HasAvailableSideSuit() const {
    return GetAvailableNums() > GetAvailableNums(Suit::SPADES);
}

int PlayerCards::GetAvailableNums() const {
    int count = 0;
    for (const Suit suit : kSuits) count += GetAvailableNums(suit);
    return count;
}

int PlayerCards::GetTotalNums() const {
    int count = 0;
    for (const Suit suit : kSuits) count += GetTotalNums(suit);
    return count;
}

CardPtr PlayerCards::GetCard(Suit suit, int index) const {
    const SuitView& view = suits_[suit];
    // The index counts from the suit's first card, not from the window's start, and the suit's
    // flag is not consulted.
    return index >= view.start && index <= view.end ? view.cards[index] : nullptr;
}

void PlayerCards::SetOnlySuitAvailable(Suit suit, bool isAvailable) {
    // With isAvailable false this switches the other suits on, even those that an earlier step had
    // ruled out. KeepSuits, by contrast, can only switch suits off.
    SetAllSuitAvailable(!isAvailable);
    SetSuitAvailable(suit, isAvailable);
}

void PlayerCards::SetAllSuitAvailable(bool isAvailable) {
    for (SuitView& suit : suits_) suit.on = isAvailable;
}

void PlayerCards::KeepSuits(const BySuit<bool>& kept) {
    for (const Suit suit : kSuits) SetSuitAvailable(suit, IsSuitOn(suit) && kept[suit]);
}

void PlayerCards::SelectRankBT(Suit suit, const ICard* card, int biggerNum) {
    if (!card) return;
    const auto keeps = [&](const ICard& own) {
        return !CardHelper::BiggerThanFollow(*card, own) && IsApart(*card, own, biggerNum);
    };
    // Only the lower end moves, as higher cards follow in order. Against a winning 10 with
    // biggerNum 1, a window of 5, 9, 12 shrinks to 12. A side suit other than the winner's is
    // emptied, since it cannot win.
    SuitView& view = suits_[suit];
    while (view.start <= view.end && !keeps(*view.cards[view.start])) ++view.start;
}

void PlayerCards::SelectRankLT(Suit suit, const ICard& card, int smallNum) {
    const auto keeps = [&](const ICard& own) {
        return CardHelper::BiggerThanFollow(card, own) && IsApart(card, own, smallNum);
    };
    // The mirror of SelectRankBT, moving the upper end down. Against a side card a window of
    // spades is emptied, while one of another side suit stays whole.
    SuitView& view = suits_[suit];
    while (view.start <= view.end && !keeps(*view.cards[view.end])) --view.end;
}

void PlayerCards::SelectTopRank(Suit suit, int rank) {
    if (Window(suit).empty()) return;
    SuitView& view = suits_[suit];
    // The wanted rank is the highest in play, so only the window's last card can match it.
    // Otherwise the window is emptied.
    view.start = view.cards[view.end]->GetRealRank() == rank ? view.end : view.end + 1;
}

void PlayerCards::SelectTop(Suit suit) {
    SuitView& view = suits_[suit];
    view.start = std::max(view.start, view.end);
}

void PlayerCards::SelectBottom(Suit suit) {
    SuitView& view = suits_[suit];
    view.end = std::min(view.start, view.end);
}

void PlayerCards::KeepWithin(Suit suit, int first, int last) {
    SuitView& view = suits_[suit];
    // Both offsets count from the old start, so it is saved before it moves. A window of 2 to 6
    // with first 1 and last 2 becomes 3 to 4.
    const int start = view.start;
    view.start = std::min(start + first, view.end + 1);
    view.end = std::min(view.end, start + last);
}

void PlayerCards::SelectFirstClass(Suit suit, bool withOnBoard) {
    if (HasAvailable(suit)) SelectTopRank(suit, BehaviorCommon::FirstClassRank(suit, withOnBoard));
}

void PlayerCards::SelectFirstClass(bool withOnBoard) {
    for (const Suit suit : kSuits) SelectFirstClass(suit, withOnBoard);
}

void PlayerCards::SelectNeighbourRank(const ICard& card) {
    const Suit suit = card.GetRealCardSuit();
    // Must be read before the suits are switched off, after which it would be false for each of
    // them.
    const bool hadAvailable = HasAvailable(suit);
    SetAllSuitAvailable(false);
    if (!hadAvailable) return;

    SuitView& view = suits_[suit];
    const auto isNext = [&](int i) {
        return i <= view.end && IsNeighbour(view.cards[i]->GetRealRank(), card.GetRealRank());
    };
    // If no neighbour turns up, all suits stay off and the view offers no card.
    for (int i = view.start; i <= view.end; ++i) {
        if (!isNext(i)) continue;
        // Takes in a second neighbour only if it comes directly after the first, as 5 and 7 do
        // around a 6 that is not in the hand.
        view.end = isNext(i + 1) ? i + 1 : i;
        view.start = i;
        view.on = true;
        return;
    }
}

std::string PlayerCards::ToString() const {
    const auto flag = [](const SuitView& suit) { return suit.on ? "True" : "False"; };
    // The cast is needed because structured bindings cannot take EnumArray itself apart into four
    // elements. The names follow the order of Suit.
    const auto& [h, c, d, s] = static_cast<const std::array<SuitView, 4>&>(suits_);
    return fmt::format(FMT_COMPILE("availableSuit: [{}, {}, {}, {}] "
                                   "availableRange: [({}, {}), ({}, {}), ({}, {}), ({}, {})]"),
                       flag(h), flag(c), flag(d), flag(s), h.start, h.end, c.start, c.end, d.start, d.end, s.start,
                       s.end);
}

std::string PlayerCards::AllCards() const {
    std::string text;
    for (const SuitView& suit : suits_) {
        for (const CardPtr& card : suit.cards) text += card->ToString() + ", ";
    }
    return text;
}

void AllPlayerCards::Init(const Hands& playerCards) {
    for (PlayerCards& view : views_) view.Init(playerCards);
}

void AllPlayerCards::Clear() {
    for (PlayerCards& view : views_) view.Clear();
}

}  // namespace Vantrel::Exp::AI
