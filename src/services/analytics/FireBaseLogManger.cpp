/*
 * Sends named events with text parameters to the analytics service and echoes them to the console.
 * Init starts a check of the service, and inited_ turns true when the answer is that it is
 * available; until then the plain calls drop their event, while the delayed ones wait in a
 * routine. The methods for single game events build on these two kinds. Lists of parameters are
 * echoed from infoDic_, which therefore has to be filled before the send.
 */
#include "services/analytics/FireBaseLogManger.h"

#include "core/rules/GameConstThisGame.h"
#include "core/scoring/FinishGameManger.h"
#include "engine/core/Strings.h"
#include "platform/services/Services.h"
#include "progression/profile/PlayerAchievement.h"
#include "services/ads/ADClient.h"
#include "services/analytics/ResultCodes.h"
#include "services/experiments/Experiment.h"
#include "services/rating/RateButton.h"
#include "services/rating/RateStrategy.h"

namespace spades {

REGISTER_COMPONENT(FireBaseLogManger);

namespace {

constexpr std::string_view kEcho = "[FirebaseLog] : ";
constexpr std::string_view kDelayedEcho = "[DelayFirebaseLog] : ";

platform::Analytics& Service() {
    return *platform::Services::Get().analytics;
}

}  // namespace

void FireBaseLogManger::Init() {
    try {
        Service().SetDebugLogging(true);
        // The answer may come after the component is gone, so the callback holds a Handle and
        // tests it before it writes inited_.
        Service().CheckDependencies([self = Handle<FireBaseLogManger>(this)](const std::string& status) {
            if (status != platform::Analytics::kAvailable) {
                LogError("Could not resolve all Firebase dependencies: {0}", status);
            } else if (self) {
                self->inited_ = true;
            }
        });
    } catch (const std::exception& error) {
        LogError("Init FireBase Error！！！！！！！！！！！！！ : {0}", error.what());
    }
}

void FireBaseLogManger::InitializeFirebase() {
    Service().SetCollectionEnabled(true);
}

void FireBaseLogManger::Test() {
    LogError(FormatDate(Time::Now() + std::chrono::days(1), "%H:%M:%S"));
}

void FireBaseLogManger::Send(std::string_view echoPrefix, const std::string& eventName,
                             const Parameters& parameters) const {
    // A dropped event is not echoed either, so the console shows just what was passed to the
    // service.
    if (!inited_) return;
    Service().LogEvent(eventName, parameters);
    if (!showLog) return;
    std::string echo = std::string(echoPrefix) + eventName;
    for (const auto& [key, value] : parameters) echo += Format("  {{{0}: {1}}}", key, value);
    Log(echo);
}

void FireBaseLogManger::FireBaseLog(const std::string& eventName) {
    Send(kEcho, eventName, {});
}

void FireBaseLogManger::FireBaseLog(const std::string& eventName, const std::string& key, const std::string& value) {
    Send(kEcho, eventName, {{key, value}});
}

void FireBaseLogManger::FireBaseLog(const std::string& eventName, const Parameters& parameters) {
    // The service gets parameters while the console gets infoDic_; LogValues and LogExperiment
    // fill the two alike.
    FireBaseLog(infoDic_, eventName, parameters);
}

void FireBaseLogManger::FireBaseLog(const Parameters& echo, const std::string& eventName,
                                    const Parameters& parameters) {
    if (!inited_) return;
    Service().LogEvent(eventName, parameters);
    if (!showLog) return;
    std::string pairs;
    // Two parameters come out as "{para_1: a, para_2: b, }".
    for (const auto& [key, value] : echo) pairs += Format("{0}: {1}, ", key, value);
    Log("[FirebaseLog] : {0}  {{{1}}}", eventName, pairs);
}

// Takes send by value: the coroutine keeps its parameters in its own frame, where a reference to
// the caller's temporary would dangle. If the service is ready at the start, no frame is waited
// for.
Routine FireBaseLogManger::WhenReady(std::function<void()> send) {
    while (!inited_) co_await NextFrame();
    send();
}

void FireBaseLogManger::FireBaseLogDelay(std::string eventName) {
    // The lambda copies the texts, as it can run frames after this call has returned.
    StartRoutine(WhenReady([=, this] { Send(kDelayedEcho, eventName, {}); }));
}

void FireBaseLogManger::FireBaseLogDelay(std::string eventName, std::string key, std::string value) {
    StartRoutine(WhenReady([=, this] { Send(kDelayedEcho, eventName, {{key, value}}); }));
}

void FireBaseLogManger::FireBaseLogDelay(std::string eventName, Parameters parameters) {
    // Goes through the list overload, so the echo has the plain prefix and not the delayed one.
    StartRoutine(WhenReady([=, this] { FireBaseLog(eventName, parameters); }));
}

FireBaseLogManger::Parameter FireBaseLogManger::GetParameter(int n, std::string value) {
    return GetParameter(infoDic_, n, std::move(value));
}

FireBaseLogManger::Parameter FireBaseLogManger::GetParameter(Parameters& echo, int n, std::string value) const {
    Parameter parameter{Format("para_{0}", n), std::move(value)};
    // With showLog off nothing is noted, and the echo is not read either.
    if (showLog) echo.push_back(parameter);
    return parameter;
}

std::string FireBaseLogManger::GetLogStr(const std::vector<std::string>& texts) {
    return "[" + Join(texts, ",") + "]";
}

std::string FireBaseLogManger::GetLogStr(std::initializer_list<int> numbers) {
    std::vector<std::string> texts;
    for (const int number : numbers) texts.push_back(std::to_string(number));
    return GetLogStr(texts);
}

void FireBaseLogManger::LogValues(const std::string& eventName, const std::vector<std::string>& values) {
    // Without this the echo would also list the parameters of an earlier event. GetParameter then
    // notes the new ones, numbered from 1: the values "yes" and "2" become para_1 = yes and para_2
    // = 2.
    infoDic_.clear();
    Parameters parameters;
    for (int n = 1; const std::string& value : values) parameters.push_back(GetParameter(n++, value));
    FireBaseLog(eventName, parameters);
}

void FireBaseLogManger::LogInterShow() {
    // Indexed by the value of fullADType, so the order must follow that enum; at() throws for a
    // value past the last entry.
    static constexpr std::array kOccasions = {"newgame", "changeicon", "nextround", "nextgame"};
    FireBaseLog("InterAD_Show", "para_1", kOccasions.at(static_cast<int>(ADClient::Get().fullADType)));
}

void FireBaseLogManger::LogInterFailed() {
    FireBaseLog("InterAD_Load_Failed");
}

void FireBaseLogManger::LogRewardADShow() {
    FireBaseLog("RewardAD_Show");
}

void FireBaseLogManger::LogPopoverRate(int btnIndex) {
    LogValues("Popover_Rate", {btnIndex == kRateNotNow ? "notnow" : RateButtonName(btnIndex),
                               std::to_string(RateStrategy::GetShowRateCount())});
}

void FireBaseLogManger::LogGuideState(const std::string& value) {
    FireBaseLog("Newplay_guide_start", "para_1", value);
}

void FireBaseLogManger::LogGuideComplete() {
    FireBaseLog("Newplay_guide_complete", "para_1", "Complete");
}

void FireBaseLogManger::LogUnlockAvatar(int index) {
    // Delayed, so an unlock that comes before the service is ready is still sent once it is.
    FireBaseLogDelay("Unlock_Avatar", "Para_1", std::to_string(index));
}

void FireBaseLogManger::LogExperiment(const experiment::Report& report) {
    // This matters for a report with one parameter or none; a longer one replaces infoDic_ below
    // anyway.
    if (report.clearsEcho) infoDic_.clear();
    if (report.parameters.size() > 1) {
        infoDic_ = report.parameters;
        return report.delayed ? FireBaseLogDelay(report.name, report.parameters)
                              : FireBaseLog(report.name, report.parameters);
    }
    // Send echoes the parameters it is given, so infoDic_ need not be filled for a short report.
    if (!report.delayed) return Send(kEcho, report.name, report.parameters);
    StartRoutine(WhenReady([this, report] { Send(kDelayedEcho, report.name, report.parameters); }));
}

void FireBaseLogManger::LogRoundResult() {
    const ResultCodes codes = ResultCodes::OfLastRound();
    std::vector values = {codes.BidStates("_"), codes.NilStates(), codes.BagPenaltyFlags()};
    // The goal goes in before the round total, which is thus para_5 in Part and para_4 in the
    // other modes.
    if (codes.mode == GameMode::Part) values.push_back(std::to_string(GameConstThisGame::Goal()));
    values.push_back(std::to_string(PlayerAchievement::GetInstance().Current().totalRoundsCounts));
    LogValues("Round_result_" + ReportName(codes.mode), values);
}

void FireBaseLogManger::LogGameResult() {
    const ResultCodes codes = ResultCodes::OfLastRound();
    const std::string name = "Game_result_" + ReportName(codes.mode);
    const std::string rounds = std::to_string(FinishGameManger::Get().roundId);
    const std::string games = std::to_string(PlayerAchievement::GetInstance().Current().totalGamesCounts);
    const std::string goal = std::to_string(GameConstThisGame::Goal());
    // The number of a parameter depends on the mode: the round number is para_2 in Solo, para_4 in
    // Part and para_3 in Comp. A new value in the middle would renumber those after it.
    switch (codes.mode) {
        case GameMode::Solo: return LogValues(name, {codes.Outcome(), rounds, games, codes.BagPenaltyCounts()});
        case GameMode::Part: return LogValues(name, {codes.Outcome(), goal, games, rounds, codes.BagPenaltyCounts()});
        case GameMode::Comp: return LogValues(name, {codes.Outcome(), games, rounds, codes.BagPenaltyCounts()});
    }
}

}  // namespace spades
