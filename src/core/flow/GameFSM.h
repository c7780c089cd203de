#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace spades {

class StateMachine;

// The table's master state machine. Nothing else calls the machine: the rest of the game sets these flags, and the
// next poll takes the first transition of the current state whose flag holds.
class GameFSM : public Component {
public:
    GameFSM();
    ~GameFSM() override;

    // The one in the game scene; empty before that is loaded.
    static Handle<GameFSM> Instance();

    // A round is to be dealt or is in progress; clear from the round's end until the score board closes.
    bool isGame = false;
    // Every seat has bid.
    bool hasBeenChooseBid = false;
    // The round-end overlay has finished.
    bool endTurn = false;
    // Never both; see SetTurn.
    bool isPlayerTurn = false;
    bool isAiTurn = false;
    // All four cards of the trick have landed.
    bool isCheckMaxCard = false;
    // A menu has asked for a new game.
    bool gameModeHasChange = false;
    // An undo has restored a snapshot, and whether that was the one before the bidding.
    bool isCancel = false;
    bool isCancelToBid = false;
    bool isReShuffle = false;

    // Gives the turn to the user or to the computer seats.
    void SetTurn(bool toUser) {
        isPlayerTurn = toUser;
        isAiTurn = !toUser;
    }
    void ClearTurn() { isPlayerTurn = isAiTurn = false; }
    // Stops the play where it is, before an undo or a new game.
    void DropPendingSteps();

    // Empty before the machine has started.
    std::string StateName() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void AddStates();

    void GameStartEnter();
    void PlayerTurnEnter();
    void CancelEnter();
    void ReShuffleEnter();
    void ClearRoundFlags();
    void RevertStateFlagToBidState();

    std::unique_ptr<StateMachine> machine_;
};

}  // namespace spades
