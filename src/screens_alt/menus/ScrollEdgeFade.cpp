/*
 * Sets the fade's alpha at every update from how much content lies beyond its end of the view.
 */
#include "screens_alt/menus/ScrollEdgeFade.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace spades {

REGISTER_COMPONENT(ScrollEdgeFade);

void ScrollEdgeFade::Load(const Fields& fields) {
    fields.Require("scroll", scroll_);
    fields.ReadEnum("side", side_, {"start", "end"});
}

void ScrollEdgeFade::OnUpdate() {
    const Node& content = *scroll_->Content();
    const float range = std::max(content.Size().x - content.Parent()->Size().x, 0.f);
    const float start = std::clamp(scroll_->NormalizedPosition(), 0.f, 1.f) * range;
    // With content 1000 wide in a view of 600 the range is 400. At position 0.25, 100 lies beyond
    // the start and 300 beyond the end, so fades 200 wide get alphas 0.5 and 1.
    const float beyond = side_ == Side::Start ? start : range - start;
    const float alpha = std::clamp(beyond / GetNode().Size().x, 0.f, 1.f);
    Graphic& fade = *GetNode().Get<Graphic>();
    if (fade.Alpha() != alpha) fade.SetAlpha(alpha);
}

}  // namespace spades
