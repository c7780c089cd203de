#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Puts its node and everything below on a drawing layer. Higher orders are drawn, and hit, above lower ones; equal
// orders follow the tree. A canvas inside another escapes its clipping, but not its canvas groups. To lift a node for a
// while: `node.Add<Canvas>(3)`, and later DestroyComponent or SetEnabled(false).
// Fields: order.
class Canvas : public Component {
public:
    explicit Canvas(int sortingOrder = 0) : Component(Role::Canvas), sortingOrder_(sortingOrder) {}

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

protected:
    void Load(const Fields& fields) override;

private:
    int sortingOrder_;
};

// Clips the drawing and the input of everything below its node to the node's upright bounds.
class RectMask : public Component {
public:
    RectMask() : Component(Role::Mask) {}
};

}  // namespace engine
