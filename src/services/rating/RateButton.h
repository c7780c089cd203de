#pragma once

namespace spades {

// How the rating dialog was answered, as the reports number it.
enum RateButton { kRateNotNow = 1, kRateCancel, kRateFeedback, kRateFiveStars };

constexpr const char* RateButtonName(int button) {
    switch (button) {
        case kRateCancel: return "Cancel";
        case kRateFeedback: return "Feedback";
        case kRateFiveStars: return "5 stars";
        default: return "Not now";
    }
}

}  // namespace spades
