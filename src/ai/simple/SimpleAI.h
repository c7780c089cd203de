#pragma once

#include "core/cards/CardInstance.h"

namespace spades {

class PlayerInfo;
struct TableView;

// The built-in computer player: one on each seat's node, beside its PlayerInfo. The user's seat has one for hints.
class SimpleAI : public Component {
public:
    Handle<PlayerInfo> playerInfo;
    // Empty in Solo.
    Handle<PlayerInfo> partner;

    void SetPartner();

    // Sets the seat's bidNumber.
    void CallBid();
    // The tricks that the hand is expected to take, 0 to 13.
    float SeniorBidNumber();

    // Chooses and plays a card, unless the seat has played to this trick. Returns its suit's order index, or
    // kNoSuit under the rule-based AI, whose lead sets the led suit itself.
    int DropCardAI_New(bool first);
    // These choose and play, by the present tables and by the earlier ones.
    int GetCardSuitThisTurn_New();
    int GetCardSuitThisTurn();
    int DropThisCard(CardHandle card);
    // The hint: the card a Senior would play. May be empty.
    CardHandle GetDropCard();

    // Passes the CardSuit value that the seat showed out of (or kNoSuit) on to its suit icons.
    void UpdateCardSuitInfo(int dropCardSuit, bool updateImageState);
    // In test mode, writes the seat's hand on the table.
    void UpdateCardText();

protected:
    void OnCreate() override;
    void OnStart() override { SetPartner(); }

private:
    void NewAIDropThisCard(CardHandle card, bool isFirstMove);
    // Brings the seat's legal cards up to date and describes the table from its chair.
    TableView LookAtTable();
    CardHandle FindInHand(Card card) const;
};

}  // namespace spades
