/*
 * Loads a group's settings and keeps an alpha set from code within 0 to 1, marking the scene
 * changed only for a new value while live.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Load(const Fields& fields) {
    fields.Read("alpha", alpha_);
    fields.Read("interactable", interactable_);
    fields.Read("blocksRaycasts", blocksRaycasts_);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.f, 1.f);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    if (IsLive()) scene::MarkChanged();
}

}  // namespace engine
