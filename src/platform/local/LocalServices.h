/*
 * Each service class joins its interface with LocalService, whose Later and Record carry the
 * answers and events. A test reaches the instance in force through the static Get of its class and
 * sets the public fields. The calls of the interface then answer from those fields, while the
 * private ones hold what earlier calls have changed.
 */
#pragma once

#include <limits>

#include "platform/services/Services.h"

// Stand-ins for the online services. What they are told goes to the journal and to "events.jsonl" in the data folder;
// their public fields let a test choose the answers.
namespace platform {

class LocalService {
public:
    // As a delay it makes the wait endless, so the answer does not come.
    static constexpr float kNever = std::numeric_limits<float>::infinity();

    // Real seconds until an answer.
    float delay = 0.1f;

protected:
    void Later(std::function<void()> answer) const;
    static void Record(const std::string& kind, const std::string& name, const Analytics::Parameters& parameters = {});
};

class LocalAnalytics final : public Analytics, public LocalService {
public:
    // Casting a reference throws std::bad_cast when another kind of analytics has been put into
    // Services; the Get methods of the classes below work alike.
    static LocalAnalytics& Get() { return dynamic_cast<LocalAnalytics&>(*Services::Get().analytics); }

    std::string status = kAvailable;

    void SetDebugLogging(bool) override {}
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void CheckDependencies(std::function<void(const std::string&)> answer) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    // While it is false LogEvent drops events; they are not kept for later.
    bool collecting_ = true;
};

class LocalAttribution final : public Attribution, public LocalService {
public:
    static LocalAttribution& Get() { return dynamic_cast<LocalAttribution&>(*Services::Get().attribution); }

    std::optional<Source> source = Source{"Organic", ""};

    void GetAttribution(std::function<void(const std::optional<Source>&)> answer) override;
    void TrackEvent(const std::string& token) override;
};

class LocalRemoteConfig final : public RemoteConfig, public LocalService {
public:
    static LocalRemoteConfig& Get() { return dynamic_cast<LocalRemoteConfig&>(*Services::Get().remoteConfig); }

    // Activate copies these over flags_, replacing equal keys; an empty map changes nothing.
    Flags remoteFlags;
    std::string fetchStatus = kSuccess;

    void SetDefaults(Flags defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheAge, std::function<void(const FetchInfo&)> answer) override;
    void Activate(std::function<void()> done) override;
    bool GetFlag(const std::string& key) const override;

private:
    Flags flags_;
};

class LocalSocialSdk final : public SocialSdk, public LocalService {
public:
    static LocalSocialSdk& Get() { return dynamic_cast<LocalSocialSdk&>(*Services::Get().social); }

    // Read when the answer to Init is due: done is called all the same, but IsInitialized is then
    // false.
    bool fails = false;
    int activations = 0;

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override { ++activations; }

private:
    bool initialized_ = false;
};

class LocalStoreReview final : public StoreReview, public LocalService {
public:
    static LocalStoreReview& Get() { return dynamic_cast<LocalStoreReview&>(*Services::Get().storeReview); }

    // Long enough to see the five stars.
    LocalStoreReview() { delay = 0.4f; }

    Answer toRequest{.reviewInfo = "local"};
    // Without an error a launch is journalled; with one it is still answered, but leaves no entry.
    Answer toLaunch;

    void RequestReviewFlow(std::function<void(const Answer&)> answer) override;
    void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(const Answer&)> answer) override;
};

}  // namespace platform
