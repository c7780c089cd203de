/*
 * Builds the JSON text that the advert SDK starts with, from ids looked up in the deployment
 * settings. Build picks one branch by the user's experiment groups, gets the placements for it as
 * units inside priority lists, and writes the tree out under "ad". The same branch sets extraStr,
 * so the suffix inside the placement names and the one handed to the caller agree.
 */
#include "services/ads/sdk/LocalAdConfig.h"

#include "engine/core/Strings.h"
#include "engine/storage/Json.h"
#include "platform/Platform.h"
#include "services/experiments/BannerStrategy.h"
#include "services/experiments/ShuffleStrategy.h"
#include "services/experiments/UndoStrategy.h"

namespace spades {
namespace {

constexpr int kBannerValidSeconds = 30;
// The lists of test ids hold the two undo groups, the two banner groups and the two re-deal groups.
constexpr int kShuffleIndexOffset = 3;

std::string Setting(std::string_view key) {
    return platform::Platform::Get().deployment.Get(key);
}

Json Unit(const char* network, std::string id) {
    return Json::Object{{"type", network}, {"id", std::move(id)}};
}

Json Priority(Json::Array units) {
    return Json::Object{{"type", "priority"}, {"ad", std::move(units)}};
}

Json DefaultPlacements() {
    Json::Array banners = {Unit("maxwrap", Setting("maxBanner")), Unit("google", Setting("admobBannerA")),
                           Unit("google", Setting("admobBannerB"))};
    // All three banners get it. The bids below go by position, so the order of the list above
    // counts.
    for (Json& banner : banners) banner.Add("valid", kBannerValidSeconds);
    banners[1].Add("bid", 0.6);
    banners[2].Add("bid", 0.3);
    return Json::Object{
        {"banner", Priority(banners)},
        {"inter", Priority({Unit("max", Setting("maxInter"))})},
        {"_rewarded", Priority({Unit("max", Setting("maxReward")), Unit("google", Setting("admobreward"))})}};
}

Json ExperimentPlacements(const std::string& extraStr, int index) {
    const auto units = [index](std::string_view key) {
        const std::vector<std::string> ids = Words(Setting(key));
        // An index outside the list gives a unit with an empty id, so the placement itself is
        // still there.
        return Json::Array{Unit("max", index >= 0 && index < std::ssize(ids) ? ids[index] : "")};
    };
    Json inter = Priority(units("testMaxInter"));
    inter.Add("_orient", true);
    // The rewarded placement keeps its plain name; extraStr ends just the banner and inter names.
    return Json::Object{
        {"banner" + extraStr, Json::Object{{"type", "priority"}, {"_orient", true}, {"ad", units("testMaxBanner")}}},
        {"inter" + extraStr, inter},
        {"_rewarded", Priority(units("testMaxReward"))}};
}

}  // namespace

LocalAdConfig LocalAdConfig::Build() {
    const ShuffleStrategy& shuffle = ShuffleStrategy::Get();
    const BannerStrategy& banner = BannerStrategy::Get();
    const UndoStrategy& undo = UndoStrategy::Get();

    LocalAdConfig config;
    Json placements;
    // A shuffle test goes before a banner test, and that before an undo test. Shuffle type 1 gives
    // "_test1" and index 1 + 3 = 4, the fifth id.
    if (shuffle.isTestUser) {
        config.extraStr = Format("_test{0}", shuffle.userType);
        placements = ExperimentPlacements(config.extraStr, shuffle.userType + kShuffleIndexOffset);
    } else if (banner.isOldUserOnTest || undo.isTestUser) {
        // Groups count from 1 and the list from 0: group 3 gives "_v3" and index 2, the first
        // banner id.
        const int group = banner.isOldUserOnTest ? banner.userType : undo.userType;
        config.extraStr = Format("_v{0}", group);
        placements = ExperimentPlacements(config.extraStr, group - 1);
    } else {
        placements = DefaultPlacements();
    }
    config.text = Json(Json::Object{{"ad", placements}}).Write();
    return config;
}

}  // namespace spades
