/*
 * Registers FlurryHelper with the component system and does nothing else.
 */
#include "services/analytics/FlurryHelper.h"

namespace spades {

REGISTER_COMPONENT(FlurryHelper);

}  // namespace spades
