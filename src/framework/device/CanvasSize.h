#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace spades {

// The canvas in its own units: 1080 x 1920 until it has been measured, shortly after the scene starts.
// Fields: bgRect (the node that is measured).
class CanvasSize : public Component {
public:
    static float Width();
    static float Height();
    // Whether the screen is 9:16 or narrower, so that the canvas is as wide as the reference and at least as high.
    static bool matchWidth();

    void GetCanvasSize();

private:
    void Load(const Fields& fields) override;
    void OnStart() override;

    Handle<Node> bgRect_;
};

}  // namespace spades
