#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

// Places its node's active children in a column, a row or a grid, from the top left. It anchors them to the top left
// corner and ignores their scale.
// Fields: direction ("vertical", "horizontal" or "grid"); columns (of a grid; 0 for as many as fit); cell (a grid's
// cell size; by default the largest child's); spacing (one number, or x y); padding (left bottom right top, or one
// number); align ("center", "left" or "right"); valign ("top", "middle" or "bottom"; a row defaults to "middle");
// stretch (true: children fill a column's width or a row's height); preferred (true: a text child takes its preferred
// length along the list); fit (true: the node's own length follows its content); reverse; ignore (children to leave
// alone); centerLastRow (of a grid).
class ListLayout : public Layout {
public:
    void SetSpacing(Vec2 spacing);

protected:
    void Load(const Fields& fields) override;
    void Measure(std::vector<float>& inputs) const override;
    void Arrange() override;

private:
    enum class Direction { Vertical, Horizontal, Grid };
    enum class Align { Start, Center, End };

    int Axis() const { return direction_ == Direction::Horizontal ? 0 : 1; }
    std::vector<Node*> Items() const;
    Vec2 ItemSize(const Node& item) const;
    Vec2 Room() const;
    Vec2 Alignment() const;
    Vec2 FitAround(Vec2 content);
    void ArrangeLine(const std::vector<Node*>& items);
    void ArrangeGrid(const std::vector<Node*>& items);

    Direction direction_ = Direction::Vertical;
    int columns_ = 0;
    Vec2 cell_{0};
    Vec2 spacing_{0};
    Vec4 padding_{0};
    Align align_ = Align::Center;
    Align valign_ = Align::Start;
    bool stretch_ = false;
    bool preferred_ = false;
    bool fit_ = false;
    bool reverse_ = false;
    bool centerLastRow_ = false;
    std::vector<Handle<Node>> ignored_;
};

}  // namespace engine
