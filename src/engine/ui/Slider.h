#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Graphic;

// A horizontal slider. With only two whole values it is a switch, which a tap anywhere flips. Inside a scroll view it
// leaves vertical drags to that.
// Fields: those of Control; min (0); max (1); value; wholeNumbers (true unless set); handle (a node whose anchor
// travels across its parent's width); fill (a node stretched from its parent's left edge to the value); onValueChanged
// (handlers, given the value).
// Nested: <Tint node="Track" from="#3a3" to="#555"/> colours a graphic by the handle's place;
// <Show node="OnLabel" at="0"/> keeps a node active at that value only.
class Slider : public Control {
public:
    Slider() : Control(kTaps | kDrags) {}

    Event<float> onValueChanged;

    float Value() const { return value_; }
    int WholeValue() const;
    // Clamps and rounds; raises onValueChanged if that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    float Min() const { return min_; }
    float Max() const { return max_; }
    void SetRange(float min, float max);

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnTap(const PointerEvent& event) override;
    bool PrefersDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

    // Takes the value under the pointer.
    void MoveTo(const PointerEvent& event);

private:
    struct TintRule {
        Handle<Graphic> graphic;
        Color from;
        Color to;
    };
    struct ShowRule {
        Handle<Node> node;
        float at = 0;
    };

    bool Store(float value);
    void GlideTo(float value);
    float Fraction() const;
    void PlaceHandle(float fraction);

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = true;
    float shownFraction_ = 0;
    Handle<Node> handle_;
    Handle<Node> fill_;
    std::vector<TintRule> tints_;
    std::vector<ShowRule> shows_;
};

}  // namespace engine
