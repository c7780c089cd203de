/*
 * Registers a component that holds a box, and reads its offset and size.
 */
#include "engine/ui/BoxCollider2D.h"

#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::Load(const Fields& fields) {
    fields.Read("offset", offset);
    fields.Read("size", size);
}

}  // namespace engine
