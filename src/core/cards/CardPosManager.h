#pragma once

#include "core/cards/HandLayout.h"
#include "engine/scene/Screen.h"
#include "framework/Singleton.h"

namespace spades {

class PlayerInfo;

// Where the cards that the seats hold now lie on the table.
class CardPosManager : public Singleton<CardPosManager> {
public:
    // Fits the user's arc to the canvas.
    void SetXYA();

    // The user's held cards, from left to right.
    HandLayout CardsInHandPos() const;
    // The rotation of a card of the user's hand at that position.
    Vec3 CardInHandAngle(Vec2 cardPos) const { return {0, 0, arc_.Tilt(cardPos.x)}; }
    // The user's hand with the middle run spread wide, from right to left.
    HandLayout CardInHandPosLegal(int xBefore, int x, int xAfter) const { return arc_.Spread(xBefore, x, xAfter); }
    // The same, but leaving room for a wide gap after the last card too.
    HandLayout CardInHandPosLegal_old(int xBefore, int x, int xAfter) const {
        return arc_.Spread(xBefore, x, xAfter, x);
    }
    // Seats 1 and 3, from the top down.
    HandLayout CardsVertical(const PlayerInfo& player) const;
    // Seat 2, from left to right.
    HandLayout CardsHorizontal(const PlayerInfo& player) const;

private:
    HandArc arc_{Screen::kReferenceWidth};
};

}  // namespace spades
