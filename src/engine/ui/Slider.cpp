/*
 * Keeps a value within a range and shows it through a handle, a fill, tints and nodes active at
 * one value. Store is where the value is clamped, rounded and saved. SetValue and SetRange place
 * the handle at once, whereas taps and drags use GlideTo, which raises the event immediately and
 * leaves OnUpdate to move the shown fraction after the value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Load(const Fields& fields) {
    Control::Load(fields);
    fields.Read("min", min_);
    fields.Read("max", max_);
    fields.Read("value", value_);
    fields.Read("wholeNumbers", wholeNumbers_);
    fields.Read("handle", handle_);
    fields.Read("fill", fill_);
    if (const Handler handler = fields.ReadHandler("onValueChanged")) onValueChanged.Subscribe(handler);
    for (const Fields& tint : fields.Children("Tint")) {
        TintRule& rule = tints_.emplace_back();
        tint.Require("node", rule.graphic);
        tint.Require("from", rule.from);
        tint.Require("to", rule.to);
    }
    for (const Fields& show : fields.Children("Show")) {
        ShowRule& rule = shows_.emplace_back();
        show.Require("node", rule.node);
        show.Require("at", rule.at);
    }
}

void Slider::OnCreate() {
    // Brings the loaded value into range and sets up the visuals without raising the event.
    SetValueWithoutNotify(value_);
}

void Slider::OnUpdate() {
    constexpr float kLengthsPerSecond = 8;
    Control::OnUpdate();
    const float rest = Fraction() - shownFraction_;
    const float step = kLengthsPerSecond * Time::RealDelta();
    // Crosses the full length in an eighth of a second. Landing exactly on the target within the
    // last step keeps the handle from swinging around it.
    if (rest != 0) PlaceHandle(std::abs(rest) <= step ? Fraction() : shownFraction_ + std::copysign(step, rest));
}

void Slider::OnDisable() {
    Control::OnDisable();
    // Finishes the glide at once, so the handle is not left partway.
    PlaceHandle(Fraction());
}

void Slider::OnTap(const PointerEvent& event) {
    if (event.dragging) return;
    const bool isSwitch = wholeNumbers_ && max_ - min_ == 1;
    // Swaps the two ends: with a range of 0 to 1, a value of 1 becomes 0.
    isSwitch ? GlideTo(min_ + max_ - value_) : MoveTo(event);
}

bool Slider::PrefersDrag(const PointerEvent& event) const {
    return std::abs(event.delta.x) >= std::abs(event.delta.y);
}

void Slider::OnDrag(const PointerEvent& event) {
    MoveTo(event);
}

void Slider::MoveTo(const PointerEvent& event) {
    const Node& rail = handle_ ? *handle_->Parent() : GetNode();
    const Rect span = rail.LocalRect();
    // On a rail from -100 with width 200, local x 50 is 0.75 of the way, which is 7.5 in a range
    // of 0 to 10 and is stored as 8 when rounding. Beyond the rail the result leaves the range and
    // Store clamps it.
    if (span.width > 0) GlideTo(std::lerp(min_, max_, (rail.ToLocal({event.position, 0}).x - span.x) / span.width));
}

int Slider::WholeValue() const {
    return static_cast<int>(std::lround(value_));
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    Store(value);
    PlaceHandle(Fraction());
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    // std::clamp requires that the lower bound not exceed the upper one.
    max_ = std::max(min, max);
    SetValue(value_);
}

// True when the value changed.
bool Slider::Store(float value) {
    value = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
    // Runs even when the value stays the same, which lets OnCreate set the nodes' first state.
    for (const ShowRule& rule : shows_) rule.node->SetActive(rule.at == value);
    return std::exchange(value_, value) != value;
}

// Unlike SetValue it lets the handle follow over the next frames.
void Slider::GlideTo(float value) {
    if (Store(value)) onValueChanged(value_);
}

float Slider::Fraction() const {
    // An empty range shows as 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::PlaceHandle(float fraction) {
    shownFraction_ = fraction;
    if (handle_) handle_->SetAnchors({fraction, handle_->AnchorMin().y}, {fraction, handle_->AnchorMax().y});
    if (fill_) fill_->SetAnchors({0, fill_->AnchorMin().y}, {fraction, fill_->AnchorMax().y});
    for (const TintRule& rule : tints_) {
        if (rule.graphic) rule.graphic->SetColor(Lerp(rule.from, rule.to, fraction));
    }
}

}  // namespace engine
