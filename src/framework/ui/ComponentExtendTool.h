#pragma once

#include "engine/scene/Node.h"
#include "framework/Prelude.h"

namespace spades {

// Setters that leave a flag alone when it already has the value.
struct ComponentExtendTool {
    static void SafeEnable(Component& component, bool enable) {
        if (component.IsEnabled() != enable) component.SetEnabled(enable);
    }
    static void SafeActive(NodeRef node, bool active) {
        if (node->IsActive() != active) node->SetActive(active);
    }
};

}  // namespace spades
