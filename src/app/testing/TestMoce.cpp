#include "engine/input/Input.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/Prelude.h"

namespace spades {

// Lets a test panel be dragged out of the way; it comes to rest at the top or in the middle.
// Fields: rect (what the pointer is measured in), myRect (the panel).
class TestMoce : public PointerHandler {
public:
    TestMoce() : PointerHandler(kDrags) {}

private:
    void Load(const Fields& fields) override {
        PointerHandler::Load(fields);
        fields.Require("rect", rect_);
        fields.Require("myRect", myRect_);
    }

    void OnDrag(const PointerEvent& event) override {
        if (Input::TouchCount() <= 1) myRect_->SetAnchoredPosition(Vec2(rect_->ToLocal(Vec3(event.position, 0))));
    }

    void OnUpdate() override {
        constexpr float kTop = 800;
        constexpr float kNearTop = 500;
        if (!Input::PointerReleased()) return;
        tween::MoveAnchoredY(myRect_, myRect_->AnchoredPosition().y > kNearTop ? kTop : 0, 0.2f);
    }

    Handle<Node> rect_;
    Handle<Node> myRect_;
};

REGISTER_COMPONENT(TestMoce);

}  // namespace spades
