#include "framework/ui/effects/SetImageAlpha.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

namespace spades {

using namespace engine;

REGISTER_COMPONENT(SetImageAlpha);

namespace {

// Enough for the straight pieces between vertices to pass for a curve.
constexpr int kStepsPerFade = 8;

// Where a quad that spans from..to is cut, all as shares of the image.
std::vector<float> Cuts(float from, float to, float fadeIn, float fadeOut) {
    std::vector<float> cuts{from, to};
    for (int step = 1; step <= kStepsPerFade; ++step) {
        for (const float cut : {fadeIn * step / kStepsPerFade, 1 - fadeOut * step / kStepsPerFade}) {
            if (cut > from && cut < to) cuts.push_back(cut);
        }
    }
    std::ranges::sort(cuts);
    return cuts;
}

}  // namespace

void PostEffectsBase::CheckResources() {
    if (!CheckSupport()) NotSupported();
}

bool PostEffectsBase::CheckSupport() const {
    if (GetNode().Get<Graphic>()) return true;
    LogWarning("This platform does not support image effects or render textures.");
    return false;
}

void SetImageAlpha::Load(const Fields& fields) {
    fields.Read("leftX", fadeIn_.x);
    fields.Read("rightX", fadeOut_.x);
    fields.Read("topY", fadeOut_.y);
    fields.Read("bottomY", fadeIn_.y);
    fields.Read("alphaSmooth", alphaSmooth_);
}

float SetImageAlpha::AlphaAt(Vec2 share) const {
    const auto ramp = [](float distance, float width) {
        return width > 0 ? std::clamp(distance / width, 0.f, 1.f) : 1;
    };
    float alpha = 1;
    for (const int axis : {0, 1}) alpha *= ramp(share[axis], fadeIn_[axis]) * ramp(1 - share[axis], fadeOut_[axis]);
    return std::pow(alpha, alphaSmooth_);
}

// An image is made of upright quads. Each is cut into a grid that is fine where the alpha changes.
void SetImageAlpha::ModifyMesh(Mesh& mesh) {
    const Rect rect = mesh.Bounds();
    Mesh grid;
    for (std::size_t i = 0; i + kQuadIndices.size() <= mesh.indices.size(); i += kQuadIndices.size()) {
        const Vertex& low = mesh.vertices[mesh.indices[i]];
        const Vertex& high = mesh.vertices[mesh.indices[i + 2]];
        if (low.position.x >= high.position.x || low.position.y >= high.position.y) continue;
        const Vec2 from = (Vec2(low.position) - rect.Min()) / rect.Size();
        const Vec2 to = (Vec2(high.position) - rect.Min()) / rect.Size();
        const auto at = [&](float x, float y) {
            const Vec2 share(x, y);
            return Vertex{{rect.Min() + share * rect.Size(), 0},
                          low.color * Color32::From(kWhite.WithAlpha(AlphaAt(share))),
                          glm::mix(low.uv, high.uv, (share - from) / (to - from))};
        };
        const std::vector<float> xs = Cuts(from.x, to.x, fadeIn_.x, fadeOut_.x);
        const std::vector<float> ys = Cuts(from.y, to.y, fadeIn_.y, fadeOut_.y);
        for (std::size_t x = 1; x < xs.size(); ++x) {
            for (std::size_t y = 1; y < ys.size(); ++y) {
                grid.AddQuad({at(xs[x - 1], ys[y - 1]), at(xs[x - 1], ys[y]), at(xs[x], ys[y]), at(xs[x], ys[y - 1])});
            }
        }
    }
    mesh = std::move(grid);
}

}  // namespace spades
