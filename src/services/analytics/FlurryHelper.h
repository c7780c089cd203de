#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace spades {

// A scene component without behaviour.
class FlurryHelper : public Component {};

}  // namespace spades
