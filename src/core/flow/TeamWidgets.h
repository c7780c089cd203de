#pragma once

#include <array>
#include <string_view>

namespace spades {

// The table's widgets that exist once per team. Solo has two of each as well, each shared by two seats.
struct TeamWidgets {
    std::string_view headPanel;
    std::string_view caption;
    std::string_view pointPanel;
    std::string_view score;
    std::string_view bidText;
    std::string_view divideLine;
};

// The user's team first.
inline constexpr std::array<TeamWidgets, 2> kTeamWidgets{{
    {"OurAnimeHeadPanel#", "OurText#", "OurPointPanel#", "OurCurScore#", "OurBidText#", "DivideLine0#"},
    {"TheirAnimeHeadPanel#", "TheirText#", "TheirPointPanel#", "TheirCurScore#", "TheirBidText#", "DivideLine1#"},
}};

constexpr const TeamWidgets& TeamWidgetsOf(int seat) {
    return kTeamWidgets[seat % kTeamWidgets.size()];
}

}  // namespace spades
