#pragma once

#include "engine/input/PointerHandler.h"
#include "engine/render/Picture.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace platform {

// A picture that is dragged and zoomed behind a fixed frame, which it always fills.
// Fields: frame; image (a child of the frame); zoom (a slider whose value is the magnification).
class CropView : public engine::PointerHandler {
public:
    CropView() : PointerHandler(engine::kDrags | engine::kWheel) {}

    // Starts with as much of the picture's middle as a frame of that shape holds.
    void Show(engine::Picture picture, engine::Vec2 shape);
    // What is in the frame, in the picture's own pixels.
    engine::Picture Framed() const;

private:
    void Load(const engine::Fields& fields) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnWheel(float notches) override;

    engine::Vec2 PictureSize() const { return {picture_.Width(), picture_.Height()}; }
    float UnitsPerPixel() const;
    void Place();

    engine::Handle<engine::Node> frame_;
    engine::Handle<engine::Image> image_;
    engine::Handle<engine::Slider> zoom_;
    engine::Picture picture_;
    // From the picture's centre to the frame's, in pixels with y up.
    engine::Vec2 offset_{0};
};

}  // namespace platform
