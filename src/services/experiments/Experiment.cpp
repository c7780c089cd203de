/*
 * Holds the steps the experiments share: checks of country and date, the draw, the stored group
 * and the report.
 */
#include "services/experiments/Experiment.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "framework/device/AndroidUtils.h"

namespace spades {

void experiment::ReportValue(std::string name, std::string value) {
    Requests::Get().report({std::move(name), {{"Para_1", std::move(value)}}});
}

bool experiment::IsNetworkCountry(std::initializer_list<std::string_view> countries) {
    return std::ranges::count(countries, AndroidUtils::GetISOCountryCode()) > 0;
}

bool experiment::IsTodayBefore(DateTime end) {
    // The end day is excluded: with an end of 4 July, all of 3 July passes and 4 July does not.
    return StartOfDay(Time::Now()) < end;
}

int experiment::Draw(int first, int second) {
    return Random().Range(0, 100) < 50 ? first : second;
}

std::string experiment::GroupName(int group, std::initializer_list<std::string_view> names) {
    return std::string(group >= 1 && group <= std::ssize(names) ? names.begin()[group - 1] : "Normal User");
}

int experiment::KeepOrAssign(const char* key, bool isNewUser, int newUserGroup, int unassignedGroup) {
    // A stored 0 counts as no group, while -1 is a group and is kept. For a new user a stored
    // group is overwritten.
    if (isNewUser || Prefs::GetInt(key) == 0) {
        Prefs::SetInt(key, isNewUser ? newUserGroup : unassignedGroup);
        Prefs::Save();
    }
    return Prefs::GetInt(key);
}

}  // namespace spades
