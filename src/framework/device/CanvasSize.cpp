/*
 * Measures the canvas a little after the scene starts and keeps its size for the run, where the
 * static getters read it. The fitter at the end chooses the side by which a canvas is scaled,
 * using the same matchWidth test as the safe-area code.
 */
#include "framework/device/CanvasSize.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/device/SafeAreaManager.h"
#include "framework/timing/DelayManager.h"

namespace spades {
namespace {

constexpr float kMeasureDelay = 0.2f;

struct Measured {
    Vec2 size{Screen::kReferenceWidth, Screen::kReferenceHeight};
};

}  // namespace

REGISTER_COMPONENT(CanvasSize);

float CanvasSize::Width() {
    return PerRun<Measured>().size.x;
}

float CanvasSize::Height() {
    return PerRun<Measured>().size.y;
}

bool CanvasSize::matchWidth() {
    // Compares the aspects by cross-multiplying, so nothing is divided: 1080 x 2400 gives 1080 *
    // 1920 <= 2400 * 1080, which is true.
    return Screen::Width() * Screen::kReferenceHeight <= Screen::Height() * Screen::kReferenceWidth;
}

void CanvasSize::Load(const Fields& fields) {
    fields.Require("bgRect", bgRect_);
}

void CanvasSize::OnStart() {
    DelayManager::DelayCallBack(kMeasureDelay, [this] { GetCanvasSize(); }, {this});
}

void CanvasSize::GetCanvasSize() {
    // Stored before the insets are asked for, because SafeAreaManager scales by this size whenever
    // it measures.
    PerRun<Measured>().size = bgRect_->Size();
    SafeAreaManager::Instance()->GetAreaOffset();
}

// Sets its node's CanvasScaler so that the whole reference size is on the screen, whatever the screen's shape.
class CanvasScaleFitter : public Component {
    void OnCreate() override { GetNode().Get<CanvasScaler>()->SetMatch(CanvasSize::matchWidth() ? 0 : 1); }
};

REGISTER_COMPONENT(CanvasScaleFitter);

}  // namespace spades
