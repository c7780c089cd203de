#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/cards/PlayerController.h"
#include "core/rules/GameController.h"
#include "core/rules/RuleSet.h"
#include "engine/core/Random.h"
#include "support/GameTest.h"

namespace test {

// What is stored before the game starts. The player is a returning one who has finished the tutorial.
struct TableSetUp {
    spades::GameMode mode = spades::GameMode::Part;
    // These rules are on and the mode's others off: `{{kBlindNil, kSeniorAi}}`. Unless set, the mode's defaults hold.
    std::optional<std::vector<spades::RuleSlot>> rules;
    bool quickGame = true;
    // "GameModule_NewBanner", which every new player gets, or else "GameModule".
    bool newBanner = true;
    // Bids and leads first.
    std::optional<int> firstSeat;
    // The game is in its second round, with these totals by side. Only the last digit of the bags is kept.
    std::optional<spades::SideTotals> totals;
    // In the mode's statistics. Until there are four, every deal favours the user.
    int roundsPlayed = 4;
};

// The whole game with an ordinary player at the table, who bids and plays legal cards through real pointer input.
class TableTest : public GameTest {
protected:
    // Stores the set-up while the game is not running.
    void Preset(const TableSetUp& setUp);
    // Preset, Start and AwaitDeal.
    void StartGame(const TableSetUp& setUp = {});

    // Until the frame in which the next round is dealt, or a stored one is laid out.
    void AwaitDeal();
    // Straight after AwaitDeal, exchanges the deal: each seat gets the named cards ("s14 h2"), and others up to
    // thirteen.
    static void RigHands(const std::array<std::string_view, spades::kSeatCount>& hands);

    // Waits for the bid board, declining a blind nil if that is offered.
    void AwaitBidBoard();
    // The highest bid allowed stands in for one that is not.
    void Bid(int tricks = 3);
    void BidBlindNil();

    // Until the user's hand takes input. Gives the legal cards.
    spades::Cards AwaitTurn();
    // In the user's next turn. Throws when the card is refused.
    void Play(std::string_view card);
    // Any legal card in each of that many turns.
    void PlayTurns(int turns = 1);
    // Plays whatever is left of the hand, and waits until the last trick is collected.
    void PlayOutRound();
    // Bid and PlayOutRound.
    void PlayRound(int bid = 3);

    // After the last trick: taps the overlay away, and whatever else comes before the score board.
    void AwaitScoreBoard();
    // AwaitScoreBoard, a tap that skips its animation, and its button; returns in the frame of the next deal.
    void CloseScoreBoard();
    // Plays rounds until the score board of the game's last one is open, and gives their number.
    int PlayGame(int bid = 3);

    static spades::PlayerInfo& Seat(int seat) { return spades::PlayerController::Seat(seat); }
    static spades::GameController& Rules() { return spades::GameController::GetInstance(); }
    // The name under which Tap and Drag find a card of the user's hand.
    static std::string InHand(std::string_view card);

private:
    engine::RandomGenerator choice_{1};
};

}  // namespace test
