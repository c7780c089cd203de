#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes its node, a child of the scene's root, cover the screen, scaled so that the reference size's width (match 0)
// or height (match 1) just fits. Between the two, the scales are blended.
// Fields: reference (1080 1920 unless set); match.
class CanvasScaler : public Component {
public:
    Vec2 ReferenceSize() const { return reference_; }
    void SetReferenceSize(Vec2 size);
    float Match() const { return match_; }
    void SetMatch(float widthOrHeight);
    // Screen pixels to one unit of the canvas.
    float ScaleFactor() const;

protected:
    void Load(const Fields& fields) override;
    void OnCreate() override { Apply(); }
    void OnUpdate() override { Apply(); }

private:
    void Apply();

    Vec2 reference_{1080, 1920};
    float match_ = 0;
};

}  // namespace engine
