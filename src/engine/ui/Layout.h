#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Base of the components that size or place nodes. Live ones catch up by themselves at the end of each frame, and only
// when what they measure has changed: a tween may move a laid-out node without a fight.
class Layout : public Component {
public:
    // Lays out this node and everything below it now, for code that needs the result at once.
    void Rebuild() { RebuildBelow(GetNode()); }
    static void RebuildBelow(Node& node);

    // For the frame loop.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Appends everything that the result depends on.
    virtual void Measure(std::vector<float>& inputs) const = 0;
    virtual void Arrange() = 0;

private:
    bool Refresh();
    static void Settle(std::vector<Handle<Layout>> layouts);

    std::vector<float> inputs_;
};

// Gives its node the preferred size of the node's graphic, usually a text.
// Fields: fit ("height", "width" or "both"); padding (x y, added in all); min and max (x y; a max of 0 is no limit);
// source (another node's graphic to measure, such as the text in a bubble).
class SizeFitter : public Layout {
protected:
    void Load(const Fields& fields) override;
    void Measure(std::vector<float>& inputs) const override;
    void Arrange() override;

private:
    enum class Fit { Height, Width, Both };

    Vec2 WantedSize() const;

    Fit fit_ = Fit::Height;
    Vec2 padding_{0};
    Vec2 min_{0};
    Vec2 max_{0};
    Handle<Node> source_;
};

}  // namespace engine
