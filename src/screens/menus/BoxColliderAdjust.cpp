/*
 * Copies the centre and size of the node's rectangle into its collider on creation; a node resized
 * later needs another call of ColliderAdjust. Without a collider it only logs.
 */
#include "screens/menus/BoxColliderAdjust.h"

#include "engine/scene/Fields.h"
#include "engine/ui/BoxCollider2D.h"

namespace spades {

REGISTER_COMPONENT(BoxColliderAdjust);

void BoxColliderAdjust::Load(const Fields& fields) {
    fields.Read("AdjustBoxCollider", adjustBoxCollider_);
}

void BoxColliderAdjust::ColliderAdjust() {
    const Handle<BoxCollider2D> collider = GetNode().Get<BoxCollider2D>();
    if (!collider) {
        Log("can't find collider");
    } else if (adjustBoxCollider_) {
        collider->offset = GetNode().LocalRect().Center();
        collider->size = GetNode().Size();
    }
}

}  // namespace spades
