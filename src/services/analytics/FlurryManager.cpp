/*
 * Turns game events into one-line console texts. The FlurryLog overloads join a field with its
 * keys and values and end in the first one, which alone looks at the switch and prints. The event
 * methods choose the field and the value, and take what they need from the game's singletons, such
 * as the mode, the round's results or the advert's reward. Just LogFirstInStep changes state here,
 * the curStep of the shared instance.
 */
#include "services/analytics/FlurryManager.h"

#include <algorithm>

#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "services/ads/ADClient.h"
#include "services/analytics/ResultCodes.h"
#include "services/experiments/AIStrategy.h"
#include "services/rating/RateButton.h"
#include "services/rating/RateStrategy.h"

namespace spades {
namespace {

std::string Result(const std::string& who, bool win) {
    return who + (win ? "-win" : "-lose");
}

}  // namespace

void FlurryManager::FlurryLog(bool debug, Text field) {
    // Named with its namespace because the member Log(bool) hides a free Log in here.
    if (debug) engine::Log("[Flurry] {0}", field);
}

void FlurryManager::FlurryLog(bool debug, Text field, Text key, Text value) {
    FlurryLog(debug, Format("{0}{{{1}: {2}}}", field, key, value));
}

void FlurryManager::FlurryLog(bool debug, Text field, Text key1, Text value1, Text key2, Text value2) {
    FlurryLog(debug, Format("{0}{{{1}: {2}, {3}: {4}}}", field, key1, value1, key2, value2));
}

void FlurryManager::FlurryLog(bool debug, Text field, const Dictionary& dictionary) {
    std::string pairs;
    for (const auto& [key, value] : dictionary) pairs += Format("{0}:{1}, ", key, value);
    FlurryLog(debug, Format("{0}{{{1}}}", field, pairs));
}

void FlurryManager::LogShowDetailTSeconds(float seconds) {
    static constexpr std::array kLimits = {3.f, 10.f, 30.f, 60.f, 180.f, 300.f};
    static constexpr std::array kLabels = {"<3s", "<10s", "<30s", "<1min", "<3min", "<5min", ">=5min"};
    // The first limit above the value picks the label: 3 seconds give "<10s", while 300 find no
    // limit and take the seventh label, ">=5min".
    const auto step = std::ranges::upper_bound(kLimits, seconds) - kLimits.begin();
    FlurryLog(Get().debugLog, "Detail-click", "Time-elapsed", kLabels[step]);
}

void FlurryManager::LogRateDialogBtn(int btnIndex) {
    FlurryLog(
        Get().debugLog, "Rate",
        GetDictionary("where", RateButtonName(btnIndex), "times", std::to_string(RateStrategy::GetShowRateCount())));
}

void FlurryManager::LogRoundEnd(bool debug) {
    const GameMode mode = GameConstThisGame::Get().gameMode;
    const SeatResult user = FinishGameManger::ResultOf(0);
    // A bid of 0 is reported as won or lost, other bids by the difference: 4 bid and 6 taken in
    // Part print "PartnerBid-result{result: 2}", and 3 taken give -1.
    if (user.bid == 0) return Where(debug, "nil-result", Result(ReportName(mode), user.MadeNil()));
    const std::string name = ReportName(mode);
    FlurryLog(debug, ToUpper(name.substr(0, 1)) + name.substr(1) + "Bid-result", "result",
              std::to_string(user.tricks - user.bid));
}

void FlurryManager::LogGameEnd(bool win, GameMode mode, bool debug) {
    FlurryLog(debug, "game-result", "index", Result(ReportName(mode), win));
}

void FlurryManager::LogAIGameResult(bool win, GameMode mode, bool debug) {
    const AIStrategy& ai = AIStrategy::Get();
    // Users outside the experiment print nothing; for the others the value reads like "A-win" or
    // "O-lose".
    if (!ai.isTestUser) return;
    FlurryLog(debug, "AIExperiment-Game-result-" + ReportName(mode), "Result", Result(ai.isNewAIUser ? "A" : "O", win));
}

void FlurryManager::LogNextRound(GameMode mode, bool debug) {
    Where(debug, "Next-round", ReportName(mode));
}

void FlurryManager::LogNextGame(GameMode mode, bool debug) {
    Where(debug, "Next-game", ReportName(mode));
}

void FlurryManager::LogGuideExit(bool debug, bool exit) {
    FlurryLog(debug, "newplay-guide", "result", exit ? "exit" : "complete");
}

void FlurryManager::LogFirstInStep(int step, bool debug) {
    static constexpr std::array kSteps = {"loading",    "screen",   "click-num", "bidding",
                                          "click-card", "finished", "nextround"};
    // Steps count from 1, as curStep does, so step 0 returns here before it could index below
    // kSteps. Step 1 prints "loading" and raises curStep to 2, after which another step 1 is
    // passed over.
    if (step < Get().curStep) return;
    ++Get().curStep;
    FlurryLog(debug, "newplay-click", "step", step <= std::ssize(kSteps) ? kSteps[step - 1] : "");
}

std::string FlurryManager::RewardName() {
    const RewardType type = ADClient::Get().rewardType;
    // Other reward types give an empty text.
    return type == RewardType::HeadChange ? "animal-image" : type == RewardType::CardSuit ? "suits-show" : "";
}

}  // namespace spades
