#pragma once

#include "engine/scene/Component.h"
#include "framework/Prelude.h"

namespace engine {
class ScrollRect;
}  // namespace engine

namespace spades {

// A fade over one end of a sideways scroll view. It shows as far as the content reaches out past that end, fully once
// that is its own width, so that a strip cut by its view fades out there, yet shows its first and last items whole when
// it rests at its ends.
// Fields: scroll (the node of the scroll view); side ("start" or "end").
class ScrollEdgeFade : public Component {
protected:
    void Load(const Fields& fields) override;
    void OnUpdate() override;

private:
    enum class Side { Start, End };

    Side side_ = Side::Start;
    Handle<ScrollRect> scroll_;
};

}  // namespace spades
