#pragma once

#include <string>

#include "core/scoring/PointRoundInfo.h"
#include "engine/core/PerRun.h"
#include "framework/SingletonMono.h"

namespace spades {

// Closes a round after its last trick and scores it, in this order:
//   1. CheckRoundEnd plays the closing effects, which open the round-end overlay.
//   2. The overlay awards experience by PreCalculatePoint, and on closing sends the state machine to "finishGame".
//   3. ShowPointModule records the round, advances the totals and the goals, and opens the score board.
//   4. The score board saves the records and marks the round as over.
// Until step 4 a restart resumes at the last trick and all this runs again, from the totals that were saved before the
// round. Whatever reaches the disk earlier is therefore guarded by GameData::HasCountRound.
class FinishGameManger : public SingletonMono<FinishGameManger> {
public:
    struct Round {
        // How many rounds of the game are recorded.
        int roundId = 0;
        // From the last trick until the score board closes.
        bool isRoundEnd = false;
        // Of the round being closed; zero at other times.
        SideResults sides{};
    };
    static Round& Get() { return PerRun<Round>(); }

    // The rules of the game in progress, and a seat's bid and tricks as they stand now.
    static ScoreRules Rules();
    static SeatResult ResultOf(int seat);
    static SeatResults AllResults();

    // After every collected trick; acts only after the last.
    void CheckRoundEnd();
    // Scores the round into Get().sides and tells how the game will stand after it. The totals stay as they are, and
    // calling it again changes nothing.
    GameOutcome PreCalculatePoint();
    void ShowPointModule();
    // Whether the game is over on the present totals; if so it sets GameController::playerWin.
    bool CheckGameEnd();
    static void RevertRoundInfo() { Get().sides = {}; }

    // A copy of that template; without a parent, on the game canvas.
    static Handle<Node> CreateFinishObj(const std::string& objName, NodeRef parent = nullptr);
    // Floats the bonus over each seat that made its nil.
    void NilSuccessAnime();
    // Prints how the user's bid came out.
    static void LogRoundEnd(bool debug);

private:
    void UpdateRoundEndInfo();
    void PlayGameEndAnime();
    void CalculateRoundData();
    void CreateNewInfo();
    void AddLast();
    void CountRoundOnce();
};

}  // namespace spades
