/*
 * Draws new users into one of two groups, keeps the group in Prefs and reports rounds, games and
 * videos of those taking part. Init settles userType first, because the log, the flags and the
 * reports depend on it. Retention is worked out from two stored days, the first and the latest
 * reported.
 */
#include "services/experiments/ShuffleStrategy.h"

#include <optional>

#include "engine/storage/Prefs.h"
#include "framework/device/AndroidUtils.h"
#include "services/experiments/Experiment.h"

namespace spades {
namespace {

enum Group { kNone, kStandard, kWithVideo };

// Days are stored in ticks of 100 ns since the start of year 1.
constexpr long long kTicksPerDay = 864'000'000'000;

// Floored to whole days, so that two times on the same day compare equal.
long long Today() {
    return std::chrono::floor<std::chrono::days>(Time::Now() - MakeDate(1, 1, 1)).count();
}

std::optional<long long> StoredDay(const char* key) {
    const std::optional<long long> ticks = ParseLong(Prefs::GetString(key));
    // The division undoes the factor in StoreToday. Text that is no number gives an empty result,
    // not day 0.
    return ticks ? std::optional(*ticks / kTicksPerDay) : std::nullopt;
}

void StoreToday(const char* key) {
    Prefs::SetString(key, std::to_string(Today() * kTicksPerDay));
}

int InitUserType() {
    // The last day to join is 28 April 2026.
    const bool joins = ShuffleStrategy::IsTestCountry() && experiment::IsTodayBefore(MakeDate(2026, 4, 29));
    return joins ? experiment::Draw(kStandard, kWithVideo) : kNone;
}

}  // namespace

void ShuffleStrategy::Init(bool isNewUser) {
    ShuffleStrategy& self = Get();
    // Only new users are drawn; a returning user keeps the stored group and cannot join later.
    self.userType = isNewUser ? InitUserType() : Prefs::GetInt(ShuffleStrategy_Key);
    Prefs::SetInt(ShuffleStrategy_Key, self.userType);
    if (isNewUser) LogUserType();
    LogError("[FirebaseLog] ShuffleStrategy: {0}", UserGroupString());
    self.isTestUser = self.userType > kNone;
    self.isShuffleADUser = self.userType == kWithVideo;
    // Has to follow the assignment of isTestUser, without which it returns at once.
    Retained_Experiment();
}

bool ShuffleStrategy::IsTestCountry() {
    return ToLower(AndroidUtils::GetCountryAndroid()) == "us";
}

std::string ShuffleStrategy::UserGroupString() {
    return experiment::GroupName(Get().userType, {"S", "A"});
}

void ShuffleStrategy::LogUserType() {
    experiment::ReportValue("Shuffle_Total_Experiment ", UserGroupString());
}

void ShuffleStrategy::Retained_Experiment() {
    if (!Get().isTestUser) return;
    const std::optional<long long> start = StoredDay(ShuffleStrategy_Date_Start_Key);
    // With start day 100 and last report on day 103, a call on day 103 returns, and one on day 104
    // stores 104 and reports "4". A clock set back returns too. The very first call finds no start
    // and reports "0".
    if (start && Today() <= StoredDay(ShuffleStrategy_Date_Key).value_or(*start)) return;
    if (!start) StoreToday(ShuffleStrategy_Date_Start_Key);
    StoreToday(ShuffleStrategy_Date_Key);
    experiment::ReportValue("Retained_Experiment", std::to_string(start ? Today() - *start : 0));
}

void ShuffleStrategy::LogRoundEnd() {
    if (Get().isTestUser) experiment::ReportValue("Shuffle_Round_Experiment", UserGroupString());
}

void ShuffleStrategy::LogGameEnd() {
    if (Get().isTestUser) experiment::ReportValue("Shuffle_Game_Experiment", UserGroupString());
}

void ShuffleStrategy::LogADPlay(bool isShuffle) {
    if (!Get().isTestUser) return;
    // The second parameter is "1" only for a shuffle video in group kWithVideo; group "S" sends
    // "0" throughout.
    experiment::Requests::Get().report({
        .name = "Shuffle_Reward_Play_Experiment",
        .parameters = {{"para_1", UserGroupString()}, {"para_2", isShuffle && Get().isShuffleADUser ? "1" : "0"}},
        .clearsEcho = true,
    });
}

}  // namespace spades
