/*
 * Registers both components and reads a canvas's order; setting the order from code also marks the
 * scene as changed.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(RectMask);

void Canvas::Load(const Fields& fields) {
    fields.Read("order", sortingOrder_);
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    scene::MarkChanged();
}

}  // namespace engine
