#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace spades {

// Fits its node's box collider to the node's rectangle.
// Fields: AdjustBoxCollider (true unless set).
class BoxColliderAdjust : public Component {
public:
    void ColliderAdjust();

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { ColliderAdjust(); }

private:
    bool adjustBoxCollider_ = true;
};

}  // namespace spades
