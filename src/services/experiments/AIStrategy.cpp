/*
 * Sets up the per-run record for the computer seats' experiment; the draw by country is a separate
 * step that Init does not take.
 */
#include "services/experiments/AIStrategy.h"

#include "services/experiments/Experiment.h"
#include "services/experiments/ExperimentOverrides.h"

namespace spades {
namespace {

enum Group { kNone, kBuiltIn, kLibrary };

}  // namespace

void AIStrategy::Init(bool /*isNewUser*/) {
    // Assigning a whole record also resets userType and isTestUser.
    Get() = {.isNewAIUser = ExperimentOverrides::Get().libraryAI};
}

void AIStrategy::InitUserType() {
    Get().userType = IsTestCountry() ? experiment::Draw(kBuiltIn, kLibrary) : kNone;
}

bool AIStrategy::IsTestCountry() {
    return experiment::IsNetworkCountry({"bd", "cn"});
}

std::string AIStrategy::UserGroupString() {
    return Get().userType == kLibrary ? "A" : "O";
}

}  // namespace spades
