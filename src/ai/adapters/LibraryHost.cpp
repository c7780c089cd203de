/*
 * Carries the game's requests to the AIManager and turns the library's answers back into the
 * game's own card handles. Init has to come before the rest, as it supplies the services that the
 * library reads. Step is the only call with a fallback: it accepts an answer only if it is among
 * the player's legal cards.
 */
#include "ai/adapters/LibraryHost.h"

#include <algorithm>

#include "ai/adapters/GameInfo.h"
#include "ai/adapters/ScoreInfo.h"
#include "ai/library/AIManager.h"
#include "core/cards/PlayerInfo.h"
#include "core/rules/GameController.h"
#include "engine/core/Random.h"

namespace spades::library_host {

using rule_ai::AIManager;
using rule_ai::CardPtr;

namespace {

CardPtr Ask(int seat) {
    // The library keeps the receiver after the step.
    const auto answer = std::make_shared<CardPtr>();
    Guarded(
        [&] { AIManager::Instance()->Step(IndexToPlayer(seat), [answer](const CardPtr& card) { *answer = card; }); });
    // Still empty if the tree never reported a card. If it reported several, the last one counts.
    return *answer;
}

CardHandle ICardToCard(const rule_ai::ICard& card, const Cards& among) {
    // Cards are compared by value, because the library works with its own objects. Searching only
    // `among` also means that an illegal card comes back as an empty handle.
    const auto found = std::ranges::find(among, ToCard(card), [](const CardHandle& own) { return own->AsCard(); });
    return found == among.end() ? nullptr : *found;
}

}  // namespace

void Init() {
    AIManager::Instance()->Init(std::make_shared<GameInfo>(), std::make_shared<ScoreInfo>());
}

// A broken tree asset must not stop the deal.
void StartRound() {
    Guarded([] { AIManager::Instance()->StartRound(GameInfo::GetICardListArray()); });
}

void DropCard(int seat, const CardInstance& card) {
    AIManager::Instance()->DropCard(IndexToPlayer(seat), CardInfo(card.AsCard()));
}

int BidSuggest(int seat) {
    return AIManager::Instance()->BidSuggest(IndexToPlayer(seat));
}

CardHandle Step(PlayerInfo& player) {
    // The led suit is set first, since both the check of the answer and the random fallback rely
    // on legalCards.
    player.SetLegalCardSuit(GameController::GetInstance().cardSuitThisTurn);
    const Cards& legal = player.legalCards;
    const CardPtr answer = Ask(player.playerID);
    if (const CardHandle card = answer ? ICardToCard(*answer, legal) : nullptr) return card;

    LogError("[AI]Seat {0} got {1}, and plays a random legal card", player.playerID,
             answer ? "the illegal " + answer->ToString() : "no card");
    return legal.at(Random().Below(static_cast<int>(legal.size())));
}

}  // namespace spades::library_host
