/*
 * Plays a hand of cards with the AI library in every seat and shows the table as text. NewGame
 * hands one GameImpl both to this component and to the AIManager singleton, so the moves written
 * here are made on the table the library was given. After that the steps run in a cycle: PlayCard
 * asks for a card and AIResultHandle enters it, until FinishTrick collects the trick. Step needs a
 * game from NewGame first, which OnStart sees to.
 */
#include "ai/AITest.h"

#include <algorithm>

#include "ai/library/AIManager.h"
#include "ai/library/SpadeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Vantrel::Exp::AI::Example {

using namespace engine;

REGISTER_COMPONENT(AITest);

namespace {

Hands GeneratePlayerCards() {
    CardPtrs deck;
    for (const Suit suit : kSuits) {
        for (int rank = kAceRank; rank <= kKingRank; ++rank) deck.push_back(std::make_shared<CardImpl>(suit, rank));
    }
    for (CardPtr& card : deck) std::swap(card, deck[Random().Below(static_cast<int>(deck.size()))]);

    Hands hands;
    // Dealt round the table: with four players, cards 0, 4, 8 and so on go to the first of
    // kPlayers.
    for (std::size_t i = 0; i < deck.size(); ++i) hands[kPlayers[i % kPlayerCount]].push_back(deck[i]);
    for (CardPtrs& hand : hands) std::ranges::sort(hand, AIManager::RankComparer());
    return hands;
}

std::string ListHand(const CardPtrs& hand) {
    std::string text;
    for (const Suit suit : kSuits) {
        text += Format("{0}: ", kSuitNames[suit]);
        for (const CardPtr& card : hand) {
            if (card->GetRealCardSuit() == suit) text += Format("{0} ", card->GetRealRank());
        }
        text += '\n';
    }
    return text;
}

}  // namespace

void AITest::Load(const Fields& fields) {
    fields.Require("playerCardsText", playerCardsText_);
    fields.Require("playerOutputText", playerOutputText_);
    fields.Require("playerGainText", playerGainText_);
    fields.Require("playerBidText", playerBidText_);
}

void AITest::OnUpdate() {
    if (Input::KeyPressed(Key::Enter)) {
        NewGame();
    } else if (Input::KeyPressed(Key::Space)) {
        Step();
    }
}

void AITest::NewGame() {
    game_ = std::make_shared<GameImpl>();
    // Needed for a new object too: cardsOnHand_ is empty until Reset fills it.
    game_->Reset();
    stepCount_ = 0;

    AIManager& manager = *AIManager::Instance();
    manager.Game = game_;
    manager.Score = std::make_shared<ScoreImpl>();
    game_->playerCards = GeneratePlayerCards();
    manager.StartRound(game_->playerCards);
    // Each bid is stored before the next is asked for, so BidValue already gives the earlier ones.
    for (const Player player : kPlayers) game_->bids[player] = SpadeUtils::CallBetterBid(player);
    Show();
}

void AITest::Step() {
    // Fixed before the first card, because currentTurn moves on while the trick is played.
    if (stepCount_ == 0) game_->trickBeginner = game_->currentTurn;
    stepCount_ == kPlayerCount ? FinishTrick() : PlayCard();
    // With four players the count runs 0 to 4 and wraps: 0 to 3 play a card, 4 collects the trick.
    stepCount_ = (stepCount_ + 1) % (kPlayerCount + 1);
    Show();
}

void AITest::PlayCard() {
    Log("[AIExp] CurrentTure：{0}", kPlayerNames[game_->currentTurn]);
    AIManager::Instance()->Step(game_->currentTurn, [this](const CardPtr& card) { AIResultHandle(card); });
}

void AITest::AIResultHandle(const CardPtr& card) {
    GameImpl& game = *game_;
    const Player player = game.currentTurn;
    const Suit suit = card->GetRealCardSuit();
    Log("[AIExp] AI出来结果：{0}_{1}", kSuitNames[suit], card->GetRealRank());

    // The trick's first card finds no rival and takes the lead; a later one takes it unless the
    // leading card beats it.
    if (!game.trickBiggestCard || !CardHelper::BiggerThanFollow(*game.trickBiggestCard, *card)) {
        game.trickBiggestCard = card;
        game.trickBiggestPlayer = player;
    }
    // Must precede the next check, which would otherwise compare the leader's card with the last
    // trick's suit and could mark the leader as out of it.
    if (player == game.trickBeginner) game.trickBeginSuit = suit;
    if (suit != game.trickBeginSuit) game.playerNoneSuit[player][game.trickBeginSuit] = true;
    game.RemoveCard(player, card);
    AIManager::Instance()->DropCard(player, *card);
    game.NextTurn();
}

void AITest::FinishTrick() {
    GameImpl& game = *game_;
    // Leaves null behind, so that the next trick starts without a card to beat.
    const CardPtr winning = std::exchange(game.trickBiggestCard, nullptr);
    if (!winning) return;
    game.currentTurn = game.trickBiggestPlayer;
    ++game.gains[game.currentTurn];
    // Becomes true when the trick is collected, not when the spade is played.
    if (winning->GetRealCardSuit() == Suit::SPADES) game.isSpadeBroken = true;
    game.isFirstRound = false;
    game.playerOutput = {};
}

void AITest::Show() const {
    for (const Player player : kPlayers) {
        const CardPtr& played = game_->playerOutput[player];
        playerCardsText_[player]->Set(ListHand(game_->playerCards[player]));
        playerOutputText_[player]->Set(
            played ? Format("{0}{1}", kSuitNames[played->GetRealCardSuit()], played->GetRealRank()) : "");
        playerBidText_[player]->Set(Format("Bid: {0}", game_->bids[player]));
        playerGainText_[player]->Set(Format("Gain: {0}", game_->gains[player]));
    }
}

}  // namespace Vantrel::Exp::AI::Example
