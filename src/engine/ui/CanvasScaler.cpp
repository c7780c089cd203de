#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"

namespace engine {

REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Load(const Fields& fields) {
    fields.Read("reference", reference_);
    fields.Read("match", match_);
    if (reference_.x <= 0 || reference_.y <= 0) fields.Fail("the reference size has no area");
    // The components below may want their sizes as soon as they are created, which is before this one is.
    Apply();
}

void CanvasScaler::SetReferenceSize(Vec2 size) {
    reference_ = size;
    Apply();
}

void CanvasScaler::SetMatch(float widthOrHeight) {
    match_ = widthOrHeight;
    Apply();
}

float CanvasScaler::ScaleFactor() const {
    const Vec2 scales = Vec2(Screen::Width(), Screen::Height()) / reference_;
    return std::pow(scales.x, 1 - match_) * std::pow(scales.y, match_);
}

void CanvasScaler::Apply() {
    const float factor = ScaleFactor();
    Node& node = GetNode();
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetSizeDelta(Vec2(Screen::Width(), Screen::Height()) / factor);
    node.SetScale(factor / Screen::PixelsPerUnit());
}

}  // namespace engine
