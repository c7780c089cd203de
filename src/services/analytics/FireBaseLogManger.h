#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/SingletonMono.h"

namespace spades {

namespace experiment {
struct Report;
}

// The game's one gateway to the analytics service.
class FireBaseLogManger : public SingletonMono<FireBaseLogManger> {
public:
    using Parameter = std::pair<std::string, std::string>;
    using Parameters = std::vector<Parameter>;

    bool GetHasInitState() const { return inited_; }
    static void InitializeFirebase();
    static void Test();

    // These drop the event while the service is not ready.
    void FireBaseLog(const std::string& eventName);
    void FireBaseLog(const std::string& eventName, const std::string& key, const std::string& value);
    void FireBaseLog(const std::string& eventName, const Parameters& parameters);
    void FireBaseLog(const Parameters& echo, const std::string& eventName, const Parameters& parameters);
    // These wait for it.
    void FireBaseLogDelay(std::string eventName);
    void FireBaseLogDelay(std::string eventName, std::string key, std::string value);
    void FireBaseLogDelay(std::string eventName, Parameters parameters);

    // "para_<n>", which is also noted for the console echo.
    Parameter GetParameter(int n, std::string value);
    Parameter GetParameter(Parameters& echo, int n, std::string value) const;
    // "[3,1]".
    static std::string GetLogStr(const std::vector<std::string>& texts);
    static std::string GetLogStr(std::initializer_list<int> numbers);

    void LogInterShow();
    void LogInterFailed();
    void LogRewardADShow();
    void LogPopoverRate(int btnIndex);
    // "Yes" or "No".
    void LogGuideState(const std::string& value);
    void LogGuideComplete();
    void LogUnlockAvatar(int index);
    void LogExperiment(const experiment::Report& report);
    // The score board calls one of the two when it has stored the statistics.
    void LogGameResult();
    void LogRoundResult();

    bool showLog = true;

private:
    void Init() override;
    // Sends the values as para_1, para_2, ...
    void LogValues(const std::string& eventName, const std::vector<std::string>& values);
    // With one parameter at most.
    void Send(std::string_view echoPrefix, const std::string& eventName, const Parameters& parameters) const;
    Routine WhenReady(std::function<void()> send);

    bool inited_ = false;
    // The parameters of the last list that was built, for the console echo.
    Parameters infoDic_;
};

}  // namespace spades
