/*
 * Decides whether an interstitial may be shown, from limits that a JSON record supplies for each
 * occasion.
 */
#include "services/ads/ADShowStrategy.h"

#include "core/rules/GameData.h"
#include "engine/core/Random.h"
#include "engine/storage/JsonRecord.h"
#include "progression/profile/PlayerAchievement.h"
#include "services/rating/RateStrategy.h"

namespace spades {

bool ADShowStrategy::ShouldShowAD() const {
    // All the tests must pass. The round limits are inclusive: with notShowRoundCount at 5, a
    // total of 4 rounds fails and 5 passes.
    return Random().Range(0, 100) <= showProbability &&
           PlayerAchievement::GetInstance().GetAllRoundCount() >= notShowRoundCount &&
           RateStrategy::GetShowRateCount() != 0 && GameData::TodayRoundCount() >= everyDayNotShowRoundCount;
}

void ADShowStrategy::Describe(JsonRecord& r) {
    // The strings are the record's keys, so renaming a member must leave them unchanged.
    r("showProbability", showProbability);
    r("notShowRoundCount", notShowRoundCount);
    r("everyDayNotShowRoundCount", everyDayNotShowRoundCount);
    r("showTimeRange", showTimeRange);
}

const ADShowStrategy& StrategyConfig::For(FullADType occasion) const {
    switch (occasion) {
        case FullADType::ChangeGame: return gameModeFullADStrategy;
        case FullADType::ChangeIcon: return headChangeFullADStrategy;
        case FullADType::NextRound: return nextRoundFullADStrategy;
        case FullADType::NewGame: break;
    }
    // Reached for NewGame and for a value outside the enum, so the returned reference is always
    // bound to a strategy.
    return newGameFullAdStrategy;
}

void StrategyConfig::Describe(JsonRecord& r) {
    r("nextRoundFullADStrategy", nextRoundFullADStrategy);
    r("newGameFullAdStrategy", newGameFullAdStrategy);
    r("gameModeFullADStrategy", gameModeFullADStrategy);
    r("headChangeFullADStrategy", headChangeFullADStrategy);
}

}  // namespace spades
