/*
 * Lays out the cards of a hand: the user's with the playable cards set apart on the user's turn,
 * the computers' along their side of the table. CardPosManager supplies a list of places, and card
 * and place are paired by index, so the list must be at least as long as the hand. The user's held
 * cards are placed from right to left.
 */
#include <algorithm>

#include "core/cards/CardPosManager.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "engine/tween/Tweens.h"
#include "screens/table/GameModule.h"

namespace spades {

namespace {

// GameFSM.cpp waits kHandInputDelay, the same 0.2 seconds, before the hand takes input; change
// both together.
constexpr float kRearrangeTime = 0.2f;
// Degrees by seat. kFlightTurn turns a played card back by the same amount: -90 + 90 = 0.
constexpr std::array<float, kSeatCount> kSeatAngles{0, -90, 180, 90};

}  // namespace

std::vector<Vec3> AnimationManager::HandPositions(const PlayerInfo& seat) {
    const CardPosManager& layout = CardPosManager::GetInstance();
    if (seat.playerID == kUserSeat) return layout.CardsInHandPos();
    return seat.playerID == kPartnerSeat ? layout.CardsHorizontal(seat) : layout.CardsVertical(seat);
}

Vec3 AnimationManager::HandAngle(int seat, Vec3 position) {
    if (seat == kUserSeat) return CardPosManager::GetInstance().CardInHandAngle(position);
    return {0, 0, kSeatAngles.at(seat)};
}

void AnimationManager::IncreaseDisLegalCards() {
    const auto table = Table();
    table->BackCardLightEndTurn();
    table->DarkLightUnLegalCards();

    const PlayerInfo& user = PlayerController::Seat(kUserSeat);
    const Cards held = user.HeldCards();
    const auto isLegal = [&](CardHandle card) { return user.legalCardSuits[OrderIndex(card->cardSuit)]; };
    const int legal = static_cast<int>(std::ranges::count_if(held, isLegal));
    const int illegal = static_cast<int>(held.size()) - legal;
    if (illegal == 0) {
        FanOutUserHand(kRearrangeTime);
        return;
    }
    // The slots run from right to left.
    const int onTheRight = static_cast<int>(std::ranges::find_if(held, isLegal) - held.begin());
    // With 3 illegal, 4 legal and 6 illegal cards in held order, the call gets 6, 4, 3. This
    // counts on the legal cards lying together. Without a legal card the whole hand counts as on
    // the right: 5 cards give 0, 0, 5.
    MoveUserHand(CardPosManager::GetInstance().CardInHandPosLegal(illegal - onTheRight, legal, onTheRight),
                 kRearrangeTime);
}

void AnimationManager::FanOutUserHand(float seconds) {
    HandLayout positions = CardPosManager::GetInstance().CardsInHandPos();
    std::ranges::reverse(positions);
    MoveUserHand(positions, seconds);
}

void AnimationManager::MoveUserHand(const std::vector<Vec3>& positions, float seconds) {
    const PlayerInfo& user = PlayerController::Seat(kUserSeat);
    auto position = positions.begin();
    for (const CardHandle& card : user.HeldCards()) {
        Node& node = card->GetNode();
        // A shake would end at the card's old place.
        tween::KillOn(node);
        node.SetParent(user.HandCardsArea());
        node.SetScale(1);
        // Held cards A, B, C end as siblings C, B, A, which matches their order from left to
        // right.
        node.SetAsFirstSibling();
        card->defaultPos = *position;
        tween::MoveAnchored(node, *position, seconds);
        tween::Rotate(node, HandAngle(kUserSeat, *position), seconds);
        ++position;
    }
}

// For computer seats: for the user the places would come unreversed, against the order in
// FanOutUserHand.
void AnimationManager::CloseUpHand(const PlayerInfo& seat) {
    const HandLayout positions = HandPositions(seat);
    auto position = positions.begin();
    for (const CardHandle& card : seat.HeldCards()) tween::MoveAnchored(card, *position++, kRearrangeTime);
}

void AnimationManager::PlaceComputerHand(const PlayerInfo& seat) {
    const HandLayout positions = HandPositions(seat);
    auto position = positions.begin();
    for (const CardHandle& card : seat.HeldCards()) {
        Node& node = card->GetNode();
        card->BackBackCardFace();
        node.SetParent(seat.HandCardsArea());
        node.SetAsLastSibling();
        // Angle and position belong to the same place, so the iterator moves on in the line after.
        node.SetRotation(HandAngle(seat.playerID, *position));
        node.SetAnchoredPosition(*position++);
        node.SetScale(1);
    }
}

}  // namespace spades
