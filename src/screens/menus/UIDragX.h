#pragma once

#include "engine/input/PointerHandler.h"
#include "framework/Prelude.h"

namespace spades {

// A handle that follows the pointer sideways, short of the screen's edges.
// Fields: isPrecision (true: it keeps the point by which it was grabbed).
class UIDragX : public PointerHandler {
public:
    UIDragX() : PointerHandler(kDrags) {}

protected:
    void Load(const Fields& fields) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override { OnDrag(event); }

private:
    bool isPrecision_ = false;
    float offset_ = 0;
};

}  // namespace spades
