#pragma once

#include <array>

#include "core/cards/Card.h"
#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace spades {

// The icons beside a computer seat: one per suit, hidden once the user can tell that the seat holds no more of it.
// Fields: cardSuitObj (the four icons by CardSuit value: spade, heart, diamond, club).
class PlayerCardSuit : public Component {
public:
    // The panel of seat 1 to 3, bound to its seat on first use. Empty for the user, and while there is no table.
    static Handle<PlayerCardSuit> Of(int seat);
    // Shows every icon again.
    static void Revert();

    // Notes the CardSuit value that this seat showed out of (or kNoSuit) and the suits that the user can count out.
    void UpdateCardSuitInfo(int dropCardSuit, bool updateImageState);
    // No computer seat holds the suit of that CardSuit value.
    static void SetAllSuitState(int suitInt);
    void UpdateCardSuitSnap();
    // Shows this panel's last snapshot on all three panels.
    void UpdateCardSuitState() const;

protected:
    void Load(const Fields& fields) override;

private:
    static void Show(const MayHoldTable& mayHold);

    int playerID_ = -1;
    std::array<Handle<Node>, kSuitCount> cardSuitObj_;
    MayHoldTable cardSuitState_ = kMayHoldAnything;
};

}  // namespace spades
