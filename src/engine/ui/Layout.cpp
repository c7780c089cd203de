/*
 * Keeps layouts up to date by comparing what each one measures now with what it measured when it
 * last arranged. Enabled layouts register in a list kept per run; UpdateAll settles that list when
 * the scene's revision has moved, while RebuildBelow settles one subtree at once. SizeFitter is a
 * simple case whose measured inputs are the very size it will set.
 */
#include "engine/ui/Layout.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct LiveLayouts {
    std::vector<Handle<Layout>> layouts;
    std::uint64_t settledRevision = 0;
};

}  // namespace

REGISTER_COMPONENT(SizeFitter);

void Layout::RebuildBelow(Node& node) {
    std::vector<Handle<Layout>> layouts = node.GetAllInChildren<Layout>();
    std::erase_if(layouts, [](const auto& layout) { return !layout->IsEnabled(); });
    // Forgetting the old inputs makes the first pass arrange again, even where something else has
    // moved the nodes but the measurements are the same.
    for (const auto& layout : layouts) layout->inputs_.clear();
    Settle(std::move(layouts));
}

void Layout::UpdateAll() {
    LiveLayouts& live = PerRun<LiveLayouts>();
    if (live.settledRevision == scene::Revision()) return;
    Settle(live.layouts);
    // Read again after settling, so that changes made by the layouts themselves do not start
    // another round next frame.
    live.settledRevision = scene::Revision();
}

void Layout::OnEnable() {
    // Items may have been replaced by lookalikes while nothing was watching.
    inputs_.clear();
    PerRun<LiveLayouts>().layouts.emplace_back(this);
    scene::MarkChanged();
}

void Layout::OnDisable() {
    std::erase(PerRun<LiveLayouts>().layouts, Handle<Layout>(this));
}

// True when there was something to do.
bool Layout::Refresh() {
    std::vector<float> inputs;
    Measure(inputs);
    if (inputs == inputs_) return false;
    Arrange();
    // These were measured before Arrange; if arranging alters them, the next pass sees a
    // difference and runs again.
    inputs_ = std::move(inputs);
    return true;
}

// Widths travel down the tree and heights up, so nested layouts need a few passes.
void Layout::Settle(std::vector<Handle<Layout>> layouts) {
    constexpr int kMaxPasses = 8;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // Counting, unlike any_of, does not stop at the first change, so each live layout is
        // refreshed in each pass.
        if (std::ranges::count_if(layouts, [](const auto& layout) { return layout && layout->Refresh(); }) == 0) return;
    }
}

void SizeFitter::Load(const Fields& fields) {
    fields.ReadEnum("fit", fit_, {"height", "width", "both"});
    fields.Read("padding", padding_);
    fields.Read("min", min_);
    fields.Read("max", max_);
    fields.Read("source", source_);
    if (!(source_ ? *source_ : GetNode()).Get<Graphic>()) fields.Fail("a SizeFitter needs a graphic to measure");
}

Vec2 SizeFitter::WantedSize() const {
    const Handle<Graphic> graphic = (source_ ? *source_ : GetNode()).Get<Graphic>();
    // The maximum is applied last and wins over the minimum: 120 preferred plus 20 padding is 140,
    // cut to 100 by a maximum of 100.
    Vec2 size = glm::max(graphic->PreferredSize() + padding_, min_);
    for (const int axis : {0, 1}) {
        if (max_[axis] > 0) size[axis] = std::min(size[axis], max_[axis]);
    }
    if (fit_ == Fit::Height) size.x = GetNode().Size().x;
    if (fit_ == Fit::Width) size.y = GetNode().Size().y;
    return size;
}

void SizeFitter::Measure(std::vector<float>& inputs) const {
    const Vec2 size = WantedSize();
    inputs.insert(inputs.end(), {size.x, size.y});
}

void SizeFitter::Arrange() {
    GetNode().SetSize(WantedSize());
}

}  // namespace engine
