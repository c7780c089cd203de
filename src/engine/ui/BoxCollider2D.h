#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A box in its node's local space. It has no effect on the pointer.
// Fields: offset (of its centre), size.
class BoxCollider2D : public Component {
public:
    Vec2 offset{0};
    Vec2 size{1};

protected:
    void Load(const Fields& fields) override;
};

}  // namespace engine
