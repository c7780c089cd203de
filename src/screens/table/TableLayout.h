#pragma once

#include <algorithm>

namespace spades {

// The heights at which the table's widgets clear the screen's insets and the banner.
struct TableLayout {
    // The table with a permanent banner is drawn with this much room below the hand.
    static constexpr float kBannerRoom = 200;

    // From the top edge, so below 0.
    float partnerSeatY = 0;
    float partnerHandY = 0;
    // How far everything at the bottom rises.
    float lift = 0;

    // `covered` is the bottom inset, with the banner where that is permanent; `room` is what the template leaves free.
    static constexpr TableLayout For(float topInset, float covered, float room) {
        const float seatY = topInset > 65 ? -(topInset + 190) : -255;
        const float handDepth = std::max(topInset + 10, std::min(topInset + 45, -170 - seatY));
        return {seatY, -std::min(handDepth, 200.f), std::max(covered - room, 0.f)};
    }
};

}  // namespace spades
