/*
 * Turns taps and drags on a card into a played card, a refusal or a return to the hand. The
 * pointer events go to the click and drag methods, which check the turn and the illegal cards
 * before the table's DropCard plays anything. cardMove ties a drag together: a permitted start
 * sets it, the later steps do nothing without it, and clicks are ignored while it is set.
 */
#include <algorithm>

#include "core/cards/CardInstance.h"
#include "core/cards/PlayerController.h"
#include "core/flow/GameFSM.h"
#include "core/rules/GameController.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "screens/table/GameModule.h"
#include "screens/tutorial/TipsManager.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

namespace {

constexpr int kDragLayer = 3;
constexpr float kDragSettleTime = 0.2f;
// The picture rides above the finger.
constexpr Vec2 kDragLift{0, 60};
// A card let go this far above its place is played.
constexpr float kPlayHeight = 190;

GameModule& Table() {
    return *BannerStrategy::FindGameModule();
}

// The hand takes input only during the user's turn, but the timer that opens it can outlast a quickly played turn.
bool IsUsersToPlay(CardHandle card) {
    const PlayerInfo& user = PlayerController::Seat(kUserSeat);
    // The count demands that the card still sits in one of the user's slots, which rules out other
    // seats' cards and those already played.
    return GameFSM::Instance()->isPlayerTurn && !user.hasBeenDropCard && std::ranges::count(user.cardsInHand, card) > 0;
}

bool IsIllegal(CardHandle card) {
    return std::ranges::count(Table().unLegalCards, card) > 0;
}

}  // namespace

void CardInstance::OnTap(const PointerEvent& event) {
    if (!event.dragging) OnCardClick();
}

void CardInstance::OnDragBegin(const PointerEvent& /*event*/) {
    OnDragCardStart();
}

void CardInstance::OnDrag(const PointerEvent& event) {
    OnCardDrag(event.position);
}

void CardInstance::OnDragEnd(const PointerEvent& event) {
    OnDragCardEnd(event.cancelled);
}

void CardInstance::OnCardClick() {
    if (cardMove || !IsUsersToPlay(this)) return;
    Table().SetCardHintEnd();
    if (!IsIllegal(this)) {
        Table().DropCard(this);
        return;
    }
    DoShakeAnime();
    const bool userLeads = GameController::GetInstance().firstMovePlayerIndex == kUserSeat;
    TipsManager::Instance()->ShowCardSuitTips(2.5f, userLeads ? "UnlegalSpadeTips" : "UnlegalClickTips");
}

void CardInstance::OnDragCardStart() {
    if (!IsUsersToPlay(this) || IsIllegal(this)) return;
    Table().SetCardHintEnd();
    cardMove = true;
    // The card may still be on its way back from the last drag.
    tween::CompleteOn(this);
    // Read after the running tweens are completed, so that a card caught on its way back stores
    // its resting tilt and not one in between.
    defaultAngle_ = GetNode().Rotation();
    dragLayer_ = GetNode().Add<Canvas>(kDragLayer);
    SlidePicture(kDragLift);
    tween::Rotate(this, Vec3(0), kDragSettleTime);
}

void CardInstance::OnCardDrag(Vec2 pointer) {
    // While a second finger is down the card stays where it is, but the drag remains open.
    if (!cardMove || Input::TouchCount() > 1) return;
    // The anchored position is relative to the hand's area, so the world position of the pointer
    // is converted first.
    const Vec2 inHand = owner->HandCardsArea()->ToLocal({pointer, 0});
    GetNode().SetAnchoredPosition(inHand + GameModule::DragOffset());
}

void CardInstance::OnDragCardEnd(bool cancelled) {
    if (!cardMove) return;
    // The flag, the layer and the lift are undone before the turn is checked, so a drag that
    // outlasts the turn leaves none of them behind.
    cardMove = false;
    Table().SetCardHintEnd();
    dragLayer_->DestroyComponent();
    SlidePicture(Vec2(0));
    if (!IsUsersToPlay(this)) return;

    // A card resting at y -140 is played when let go at 50 or higher and slides back from 49. The
    // lift does not count, since it moves the picture and not the card's node.
    if (!cancelled && GetNode().AnchoredPosition().y - defaultPos.y >= kPlayHeight) {
        Table().DropCard(this);
    } else {
        tween::MoveAnchored(this, defaultPos, kDragSettleTime);
        tween::Rotate(this, defaultAngle_, kDragSettleTime);
    }
}

void CardInstance::SlidePicture(Vec2 to) {
    // Without this, a quick release would leave the lift and the return pulling the same picture
    // two ways.
    slide_.Kill();
    const Handle<Node> picture = imageRect;
    slide_ =
        tween::MoveAnchored(picture, to, kDragSettleTime).OnEnd([picture, to] { picture->SetAnchoredPosition(to); });
}

}  // namespace spades
