#include "engine/scene/Component.h"

namespace spades {

// A name that scenes may use. Quitting itself is QuitGameModule's job.
class GameQuitModule : public engine::Component {};

REGISTER_COMPONENT(GameQuitModule);

}  // namespace spades
