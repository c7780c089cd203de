#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "platform/services/AdSdk.h"

// The online services of a phone. Unlike the advert SDK they are called on the main thread, and answer there in a later
// frame, if ever.
namespace platform {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    static constexpr const char* kAvailable = "Available";

    virtual ~Analytics() = default;

    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // Answers kAvailable or the name of what is wrong. May throw.
    virtual void CheckDependencies(std::function<void(const std::string& status)> answer) = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
};

// Knows which campaign an install came from.
class Attribution {
public:
    struct Source {
        std::string network;
        std::string campaign;
    };

    virtual ~Attribution() = default;

    virtual void GetAttribution(std::function<void(const std::optional<Source>&)> answer) = 0;
    virtual void TrackEvent(const std::string& token) = 0;
};

class RemoteConfig {
public:
    using Flags = std::map<std::string, bool>;
    static constexpr const char* kSuccess = "Success";
    struct FetchInfo {
        bool completed = false;
        // kSuccess, or the name of what went wrong.
        std::string status;
        engine::DateTime time;
    };

    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(Flags defaults, std::function<void()> done) = 0;
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(const FetchInfo&)> answer) = 0;
    // Puts what was fetched in force.
    virtual void Activate(std::function<void()> done) = 0;
    virtual bool GetFlag(const std::string& key) const = 0;
};

class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
};

// The store's review sheet inside the game.
class StoreReview {
public:
    struct Answer {
        // The error's code; empty when all went well.
        std::string error;
        // What a launch needs. A request may end without it, and without an error.
        std::optional<std::string> reviewInfo;
    };

    virtual ~StoreReview() = default;

    virtual void RequestReviewFlow(std::function<void(const Answer&)> answer) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo, std::function<void(const Answer&)> answer) = 0;
};

// Those of this run. They start as the stand-ins of local/, from which nothing leaves the machine.
struct Services {
    static Services& Get();
    Services();

    std::unique_ptr<AdSdk> ads;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<StoreReview> storeReview;
};

}  // namespace platform
