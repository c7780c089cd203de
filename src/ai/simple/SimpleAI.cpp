/*
 * Plays a computer seat: it bids, picks a card and puts it on the table. A pick starts from
 * LookAtTable, which copies the game into a TableView; the tables choose a plain Card, and
 * FindInHand turns it back into the handle in the hand. With isNewAIUser set, DropCardAI_New takes
 * its card from library_host instead. Both ways end in DropThisCard, which changes the shared
 * GameController and sets hasBeenDropCard, so that the seat cannot play again until that flag is
 * cleared.
 */
#include "ai/simple/SimpleAI.h"

#include <algorithm>

#include "ai/adapters/LibraryHost.h"
#include "ai/simple/BidEstimate.h"
#include "ai/simple/CardPickers.h"
#include "ai/simple/PlayTables.h"
#include "core/cards/GameCardInfo.h"
#include "core/cards/NewAICardSuitInfo.h"
#include "core/cards/PlayerCardSuit.h"
#include "core/cards/PlayerController.h"
#include "core/flow/AnimationManager.h"
#include "core/rules/GameConst.h"
#include "core/rules/GameConstThisGame.h"
#include "core/rules/GameController.h"
#include "engine/ui/Text.h"
#include "framework/GameHooks.h"
#include "framework/diagnostics/TestObj.h"
#include "screens/table/GameModule.h"
#include "services/experiments/AIStrategy.h"
#include "services/experiments/BannerStrategy.h"

namespace spades {

namespace {

// The cards that follow the round's first spade wait for the spades-broken effect.
constexpr float kSpadesBrokenPause = 1.5f;

CardSet HandOf(const PlayerInfo& player) {
    CardSet hand;
    for (const CardHandle& card : player.cardsInHand) {
        // DropThisCard leaves an empty handle in the slot of a played card, so the hand can have
        // gaps.
        if (card) hand.Add(card->AsCard());
    }
    return hand;
}

BidEstimate EstimateOf(const PlayerInfo& player) {
    return BidEstimate(HandOf(player), GameConstThisGame::Get().gameRule);
}

// Whatever goes wrong in a strategy, the game goes on.
Card ChooseCard(const TableView& table) {
    const AiTpye level = GameConstThisGame::Get().aiTpye;
    return PlayOrAnyLegal(table, [level](const TableView& view) { return ChooseStrategy(view, level)(view); });
}

std::string ListHand(const PlayerInfo& player) {
    // The partner's cards run along a line; the other seats' stand one below the other.
    const std::string_view separator = player.playerID == kPartnerSeat ? " " : "\n";
    std::string text;
    for (const CardSuit suit : kSuitOrder) {
        // The letter goes by SuitValue, not by the place in kSuitOrder, so the two orders may
        // differ.
        text += Format("{0}: ", "SHDC"[SuitValue(suit)]);
        for (const CardHandle& card : player.HeldCards()) {
            if (card->cardSuit == suit) text += Format("{0}{1}", card->number, separator);
        }
        text += separator;
    }
    return text;
}

}  // namespace

void SimpleAI::OnCreate() {
    playerInfo = GetNode().Get<PlayerInfo>();
    playerInfo->hasBeenDropCard = false;
}

void SimpleAI::SetPartner() {
    // Cleared first, so that a repeated call after a change to Solo leaves no former partner
    // behind.
    partner = nullptr;
    if (GameConstThisGame::IsTeamGame()) partner = PlayerController::Seat(PartnerOf(playerInfo->playerID));
}

void SimpleAI::CallBid() {
    if (AIStrategy::Get().isNewAIUser && !GameHooks::Get().isTutorialRunning()) {
        playerInfo->bidNumber = library_host::BidSuggest(playerInfo->playerID);
        return;
    }
    playerInfo->bidNumber = EstimateOf(*playerInfo).Bid();
    // Keeps the side's joint bid within the round: with the partner at 8, an estimate of 7 is cut
    // to 5. The library's bid above returns before this cap.
    if (partner && partner->bidNumber + playerInfo->bidNumber > kTricksPerRound) {
        playerInfo->bidNumber = kTricksPerRound - partner->bidNumber;
        Log("超过十三了！");
    }
}

float SimpleAI::SeniorBidNumber() {
    return EstimateOf(*playerInfo).SeniorBidNumber();
}

int SimpleAI::DropCardAI_New(bool first) {
    // Hands back the led suit as it stands, so a caller that stores the result changes nothing.
    if (playerInfo->hasBeenDropCard) return GameController::GetInstance().cardSuitThisTurn;
    if (!AIStrategy::Get().isNewAIUser) return GetCardSuitThisTurn_New();
    NewAIDropThisCard(library_host::Step(*playerInfo), first);
    return kNoSuit;
}

void SimpleAI::NewAIDropThisCard(CardHandle card, bool isFirstMove) {
    library_host::DropCard(playerInfo->playerID, *card);
    const int suitIndex = DropThisCard(card);
    if (isFirstMove) GameController::GetInstance().cardSuitThisTurn = suitIndex;
}

int SimpleAI::GetCardSuitThisTurn_New() {
    return DropThisCard(FindInHand(ChooseCard(LookAtTable())));
}

int SimpleAI::GetCardSuitThisTurn() {
    // Taken once and used for both the look-up and the pick, because LookAtTable also refreshes
    // the game's top cards and the seat's legal suits.
    const TableView table = LookAtTable();
    return DropThisCard(FindInHand(ChoosePlainStrategy(table, GameConstThisGame::Get().aiTpye)(table)));
}

CardHandle SimpleAI::GetDropCard() {
    const TableView table = LookAtTable();
    // Without this test a strategy would be asked to pick from no cards.
    if (playerInfo->hasBeenDropCard || table.Me().hand.empty()) return nullptr;
    return FindInHand(ChoosePlainStrategy(table, AiTpye::Senior)(table));
}

int SimpleAI::DropThisCard(CardHandle card) {
    GameController& game = GameController::GetInstance();
    PlayerInfo& player = *playerInfo;
    if (player.hasBeenDropCard) return game.cardSuitThisTurn;

    const Handle<AnimationManager> flow = AnimationManager::Instance();
    game.cardsInDropPool.push_back(card);
    flow->DropCardAnimation(card);

    player.dropCardThisTurn = card;
    // Empties the slot instead of erasing it, so this step does not shift the other cards.
    std::ranges::replace(player.cardsInHand, card, CardHandle());
    player.RemoveCardFromHand(card);
    player.hasBeenDropCard = true;
    ++GameConst::Get().dropCardCountList[SuitValue(card->cardSuit)];

    // A follower that plays another suit has shown that it holds none of the led one: a club on a
    // heart lead yields the value of hearts. The leader is left out, as its card sets the suit.
    const bool showsOut = player.playerID != game.firstMovePlayerIndex && card->cardSuit != game.GetCurTurnCardSuit();
    const int dropCardSuit = showsOut ? SuitValue(game.GetCurTurnCardSuit()) : kNoSuit;
    UpdateCardText();
    UpdateCardSuitInfo(dropCardSuit, false);
    NewAICardSuitInfo::Instance()->UpdateCardSuitInfo(player.playerID, dropCardSuit);

    if (card->IsSpade() && !game.hasDropSpade) {
        game.hasDropSpade = true;
        // Added, not assigned, so time already counted is kept: 0.5 becomes 2.0.
        flow->timeCount3 += kSpadesBrokenPause;
    }
    // This is the order index, the numbering of cardSuitThisTurn, not the SuitValue that the
    // counters and suit icons above go by. The two must not be mixed.
    return OrderIndex(card->cardSuit);
}

void SimpleAI::UpdateCardSuitInfo(int dropCardSuit, bool updateImageState) {
    if (const Handle<PlayerCardSuit> icons = PlayerCardSuit::Of(playerInfo->playerID)) {
        icons->UpdateCardSuitInfo(dropCardSuit, updateImageState);
    }
}

void SimpleAI::UpdateCardText() {
    if (!TestObj::isTestMode() || playerInfo->playerID == kUserSeat) return;
    if (const Handle<GameModule> table = BannerStrategy::FindGameModule()) {
        table->FindWidget("CardSuitText{0}#", playerInfo->playerID)->Text().Set(ListHand(*playerInfo));
    }
}

TableView SimpleAI::LookAtTable() {
    const GameController& game = GameController::GetInstance();
    GameCardInfo::UpdateTopCardDic();
    playerInfo->SetLegalCardSuit(game.cardSuitThisTurn);

    // Designated initializers have to follow the order in which TableView declares its fields. The
    // seats and the trick are filled in afterwards.
    TableView table{
        .mode = GameConstThisGame::Get().gameMode,
        .bagsOn = GameConstThisGame::GetBagPenaltyOpen(),
        .seat = playerInfo->playerID,
        .mayHold = NewAICardSuitInfo::Instance()->GetCardSuitState(playerInfo->playerID),
        .turnsCount = game.turnsCount,
        .spadesBroken = game.spadesBroken,
    };
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const PlayerInfo& player = PlayerController::Seat(seat);
        table.seats[seat] = {HandOf(player), player.bidNumber, player.getCardTrick};
    }
    // DropThisCard appends to the pool, so its order is the order of play, and the first card
    // gives the led suit.
    for (const CardHandle& card : game.cardsInDropPool) table.trick.push_back(card->AsCard());
    return table;
}

CardHandle SimpleAI::FindInHand(Card card) const {
    for (const CardHandle& held : playerInfo->cardsInHand) {
        if (held && held->AsCard() == card) return held;
    }
    return nullptr;
}

}  // namespace spades
