/*
 * Counts the rounds in which the user, or the user's team, made the bid, and reports certain
 * totals to the attribution service. LogWinCount first lets TryUpdateWinCount raise the stored
 * counts, then compares the new total with the milestones. Each call counts the round anew, so it
 * must come once a round, after the scoring.
 */
#include "services/attribution/AdjustLogManger.h"

#include <algorithm>

#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/storage/Prefs.h"
#include "platform/Platform.h"
#include "platform/services/Services.h"

namespace spades {
namespace {

constexpr std::array kMilestones = {3, 5, 7, 10, 15, 20, 30, 50, 80, 120, 250, 500, 1000};

const char* KeyOf(GameMode mode) {
    if (mode == GameMode::Solo) return AdjustLogManger::soloWinCount_Key;
    return mode == GameMode::Part ? AdjustLogManger::partWinCount_Key : AdjustLogManger::compWinCount_Key;
}

bool MadeBid(GameMode mode) {
    const SeatResult user = FinishGameManger::ResultOf(0);
    if (!IsTeamMode(mode)) return user.MadeContract();
    const SeatResult partner = FinishGameManger::ResultOf(2);
    // A nil broken by either partner spoils it, even with enough tricks: bids of 4 and 0 with 5
    // and 1 taken make 6 against 4, yet give false.
    return user.tricks + partner.tricks >= user.bid + partner.bid && !user.BrokeNil() && !partner.BrokeNil();
}

}  // namespace

void AdjustLogManger::LogWinCount() {
    if (!TryUpdateWinCount() || std::ranges::count(kMilestones, WinCount()) == 0) return;
    // A total of 10 looks up "milestoneToken10". The total is already stored, so a milestone
    // without a token is not tried again at the next win.
    const std::string token = platform::Platform::Get().deployment.Get(Format("milestoneToken{0}", WinCount()));
    if (token.empty()) return Log("The milestone {0} is not reported: no token is set", WinCount());
    platform::Services::Get().attribution->TrackEvent(token);
}

bool AdjustLogManger::TryUpdateWinCount() {
    const GameMode mode = GameConstThisGame::Get().gameMode;
    if (!MadeBid(mode)) return false;
    // The count of the mode and the overall one are stored apart and rise together.
    SetWinCount(mode, WinCount(mode) + 1);
    SetWinCount(WinCount() + 1);
    return true;
}

int AdjustLogManger::WinCount() {
    return Prefs::GetInt(winCount_Key);
}

void AdjustLogManger::SetWinCount(int count) {
    Prefs::SetInt(winCount_Key, count);
}

int AdjustLogManger::WinCount(GameMode mode) {
    return Prefs::GetInt(KeyOf(mode));
}

void AdjustLogManger::SetWinCount(GameMode mode, int count) {
    Prefs::SetInt(KeyOf(mode), count);
}

}  // namespace spades
