/*
 * Lets the user choose a part of a picture by dragging and zooming it behind a frame. The state is
 * the zoom slider's value and offset_, kept in the picture's own pixels so that it means the same
 * at every scale. Dragging and zooming both end in Place, which limits the offset and lays out the
 * image. Framed turns the same state into a crop of the full picture, not of the smaller preview
 * on screen.
 */
#include "platform/local/CropView.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace platform {

using namespace engine;

REGISTER_COMPONENT(CropView);

namespace {

constexpr float kMargin = 70;
constexpr float kZoomPerNotch = 1.1f;
constexpr float kPreviewSide = 2048;

// The smaller ratio wins: a 4 by 3 shape in a room of 800 by 800 becomes 800 by 600.
Vec2 FitInside(Vec2 shape, Vec2 room) {
    return shape * std::min(room.x / shape.x, room.y / shape.y);
}

// At least one pixel each way: a picture of 10000 by 2 fits the preview at 2048 by 0.41, which
// would round to no height.
Vec2 WholePixels(Vec2 size) {
    return glm::max(glm::round(size), Vec2(1));
}

}  // namespace

void CropView::Load(const Fields& fields) {
    PointerHandler::Load(fields);
    fields.Require("frame", frame_);
    fields.Require("image", image_);
    fields.Require("zoom", zoom_);
    zoom_->onValueChanged.Subscribe(this, [this](float) { Place(); });
}

void CropView::Show(Picture picture, Vec2 shape) {
    picture_ = std::move(picture);
    // The room is never larger than the picture, so small ones aren't enlarged; 4096 by 3072
    // becomes 2048 by 1536.
    const Vec2 preview = WholePixels(FitInside(PictureSize(), glm::min(PictureSize(), Vec2(kPreviewSide))));
    image_->SetSprite(Sprite::FromPicture(picture_.Scaled(static_cast<int>(preview.x), static_cast<int>(preview.y)),
                                          Rect::FromCorners(Vec2(0), preview)));
    frame_->SetSize(FitInside(shape, GetNode().Size() - 2 * kMargin));
    offset_ = Vec2(0);
    zoom_->SetValueWithoutNotify(zoom_->Min());
    Place();
}

Picture CropView::Framed() const {
    const Vec2 size = WholePixels(frame_->Size() / UnitsPerPixel());
    const Vec2 slack = PictureSize() - size;
    // Rows count downwards but the offset's y points up, hence the sign. A 4000 by 3000 picture
    // that shows 3000 by 3000 has a slack of 1000 by 0, so its middle starts at (500, 0).
    const Vec2 corner = glm::clamp(glm::round(slack / 2.f + Vec2(offset_.x, -offset_.y)), Vec2(0), slack);
    return picture_.Cropped(static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(size.x),
                            static_cast<int>(size.y));
}

void CropView::OnDrag(const PointerEvent& event) {
    // The frame moves over the picture against the drag, so the offset shrinks as the picture
    // follows the pointer.
    offset_ -= event.delta / (GetNode().WorldScale().x * UnitsPerPixel());
    Place();
}

void CropView::OnWheel(float notches) {
    zoom_->SetValue(zoom_->Value() * std::pow(kZoomPerNotch, notches));
}

float CropView::UnitsPerPixel() const {
    const Vec2 toFill = frame_->Size() / PictureSize();
    // The larger ratio fills the frame both ways: 600 by 600 units over 4000 by 3000 pixels gives
    // 0.15 and 0.2, so 0.2 at zoom 1.
    return std::max(toFill.x, toFill.y) * zoom_->Value();
}

void CropView::Place() {
    if (picture_.IsEmpty()) return;
    const float scale = UnitsPerPixel();
    // Half of what sticks out on each side. At least 0, since rounding could otherwise turn the
    // clamp's limits around.
    const Vec2 reach = glm::max((PictureSize() - frame_->Size() / scale) / 2.f, Vec2(0));
    offset_ = glm::clamp(offset_, -reach, reach);
    image_->GetNode().SetSize(PictureSize() * scale);
    image_->GetNode().SetAnchoredPosition(-offset_ * scale);
}

}  // namespace platform
