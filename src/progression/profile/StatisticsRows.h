#pragma once

#include <map>
#include <string>

#include "progression/profile/ModeStatistics.h"

namespace spades {

// What the profile shows of one mode, by the name of the widget that shows it.
std::map<std::string, std::string> StatisticsRows(const ModeStatistics& figures, int roundsWon);

}  // namespace spades
