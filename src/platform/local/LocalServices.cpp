/*
 * Answers the calls of the local services without a network. An answer is passed to Later, which
 * runs it in a routine once the service's delay is over. The lambdas that read a public field do
 * so when they run, so a change made during the wait still counts. Events take another path:
 * Record writes them to the journal and the events file at once.
 */
#include "platform/local/LocalServices.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Json.h"
#include "platform/Platform.h"
#include "platform/local/EventsFile.h"

namespace platform {

using namespace engine;

namespace {

// Carries the answers that are on their way, across scenes.
struct Courier {
    Courier() {
        const Handle<Node> node = Node::Create("LocalServices");
        node->SetPersistent();
        component = node->Add<Component>();
    }
    Handle<Component> component;
};

Routine Deliver(float seconds, std::function<void()> answer) {
    co_await WaitReal(seconds);
    answer();
}

}  // namespace

void LocalService::Later(std::function<void()> answer) const {
    // The delay is copied into the routine now, so changing it later affects only answers that are
    // asked for afterwards.
    PerRun<Courier>().component->StartRoutine(Deliver(delay, std::move(answer)));
}

void LocalService::Record(const std::string& kind, const std::string& name, const Analytics::Parameters& parameters) {
    Platform::Get().journal.Report({"analytics", name, {parameters.begin(), parameters.end()}});
    const Json line = Json::Object{{"time", FormatDate(Time::Now(), "%Y-%m-%dT%H:%M:%S")},
                                   {"service", kind},
                                   {"name", name},
                                   {"parameters", Json::Object(parameters.begin(), parameters.end())}};
    // The journal has the event by now, so a std::runtime_error from the file costs a warning and
    // does not reach the caller.
    try {
        EventsFile::Get().Append(line.Write() + "\n");
    } catch (const std::runtime_error& error) {
        LogWarning("The event is not recorded: {0}", error.what());
    }
}

void LocalAnalytics::CheckDependencies(std::function<void(const std::string&)> answer) {
    Later([this, answer] { answer(status); });
}

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (collecting_) Record("analytics", name, parameters);
}

void LocalAttribution::GetAttribution(std::function<void(const std::optional<Source>&)> answer) {
    Later([this, answer] { answer(source); });
}

void LocalAttribution::TrackEvent(const std::string& token) {
    Record("attribution", token);
}

void LocalRemoteConfig::SetDefaults(Flags defaults, std::function<void()> done) {
    // merge adds only missing keys: a flag that is already true stays true when its default is
    // false.
    flags_.merge(defaults);
    Later(std::move(done));
}

void LocalRemoteConfig::Fetch(std::chrono::seconds /*cacheAge*/, std::function<void(const FetchInfo&)> answer) {
    // No flag changes here, whatever the status: remoteFlags count only once Activate has copied
    // them.
    Later([this, answer] { answer({true, fetchStatus, Time::Now()}); });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    for (const auto& [key, value] : remoteFlags) flags_[key] = value;
    Later(std::move(done));
}

bool LocalRemoteConfig::GetFlag(const std::string& key) const {
    // An unknown key is false; without the check at() would throw.
    return flags_.contains(key) && flags_.at(key);
}

void LocalSocialSdk::Init(std::function<void()> done) {
    // The state is set before done runs, so that done can already ask IsInitialized.
    Later([this, done] {
        initialized_ = !fails;
        done();
    });
}

void LocalStoreReview::RequestReviewFlow(std::function<void(const Answer&)> answer) {
    Later([this, answer] { answer(toRequest); });
}

void LocalStoreReview::LaunchReviewFlow(const std::string& /*reviewInfo*/, std::function<void(const Answer&)> answer) {
    if (toLaunch.error.empty()) Platform::Get().journal.Report({"open", "store review", {}});
    Later([this, answer] { answer(toLaunch); });
}

}  // namespace platform
