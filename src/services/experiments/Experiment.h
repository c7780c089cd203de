#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "framework/Prelude.h"

namespace spades {

// What the experiments have in common.
namespace experiment {

struct Report {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    // A delayed report waits for the analytics service; the others are dropped until it is ready.
    bool delayed = true;
    // The logger's echo of earlier parameters is cleared first.
    bool clearsEcho = false;
};

// Groups are settled before the services start, so the experiments only announce what they want of them.
struct Requests {
    static Requests& Get() { return PerRun<Requests>(); }

    Event<const Report&> report;
    Event<bool> showBanner;
};

// A delayed report with the one parameter "Para_1".
void ReportValue(std::string name, std::string value);

bool IsNetworkCountry(std::initializer_list<std::string_view> countries);
bool IsTodayBefore(DateTime end);
// One of the two groups, at even odds.
int Draw(int first, int second);

// The name of groups 1, 2, ...; "Normal User" for any other.
std::string GroupName(int group, std::initializer_list<std::string_view> names);
// The stored group. A new user, or one without a group, is given one, which is saved at once.
int KeepOrAssign(const char* key, bool isNewUser, int newUserGroup, int unassignedGroup);

}  // namespace experiment

}  // namespace spades
