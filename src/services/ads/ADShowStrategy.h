#pragma once

#include "framework/Prelude.h"
#include "services/ads/AdTypes.h"

namespace engine {
class JsonRecord;
}

namespace spades {

// The pacing of interstitials on one occasion.
struct ADShowStrategy {
    // Draws anew at every call.
    bool ShouldShowAD() const;
    void Describe(JsonRecord& r);

    // In percent. A draw equal to it passes too, so 0 is one chance in a hundred.
    int showProbability = 0;
    // The rounds that must have been played: ever, and today.
    int notShowRoundCount = 0;
    int everyDayNotShowRoundCount = 0;
    int showTimeRange = 0;
};

// The strategy file.
struct StrategyConfig {
    const ADShowStrategy& For(FullADType occasion) const;
    void Describe(JsonRecord& r);

    ADShowStrategy nextRoundFullADStrategy;
    ADShowStrategy newGameFullAdStrategy;
    ADShowStrategy gameModeFullADStrategy;
    ADShowStrategy headChangeFullADStrategy;
};

}  // namespace spades
