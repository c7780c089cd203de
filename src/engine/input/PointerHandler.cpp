/*
 * Keeps the interactable flag of a handler and works out whether it may act now, which also
 * depends on the canvas groups above it.
 */
#include "engine/input/PointerHandler.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void PointerHandler::Load(const Fields& fields) {
    fields.Read("interactable", interactable_);
}

void PointerHandler::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) OnInteractableChanged();
}

bool PointerHandler::AcceptsInput() const {
    if (!IsLive() || !interactable_) return false;
    // Starts at the handler's own node; one locked or non-interactable group on the way to the
    // root is enough to refuse.
    for (const Node* node = &GetNode(); node; node = node->Parent().Get()) {
        const auto* group = node->LiveInRole<CanvasGroup>(Role::Group);
        if (group && (!group->IsInteractable() || group->IsLocked())) return false;
    }
    return true;
}

}  // namespace engine
