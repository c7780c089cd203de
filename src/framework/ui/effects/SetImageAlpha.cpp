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

// What the material of the alpha shader asks for, as shares of the image.
struct Fade {
    Vec2 in{0};   // at the left and bottom
    Vec2 out{0};  // at the right and top
    float power = 1;

    static Fade Of(const Material& material) {
        return {{material.GetFloat("_AlphaLX") / 2, material.GetFloat("_AlphaBY") / 2},
                {(1 - material.GetFloat("_AlphaRX")) / 2, (1 - material.GetFloat("_AlphaTY")) / 2},
                material.GetFloat("_AlphaPower")};
    }

    float AlphaAt(Vec2 share) const {
        const auto ramp = [](float distance, float width) {
            return width > 0 ? std::clamp(distance / width, 0.f, 1.f) : 1;
        };
        float alpha = 1;
        for (const int axis : {0, 1}) alpha *= ramp(share[axis], in[axis]) * ramp(1 - share[axis], out[axis]);
        return std::pow(alpha, power);
    }
};

}  // namespace

float Material::GetFloat(std::string_view name) const {
    const auto found = floats.find(name);
    return found == floats.end() ? 0 : found->second;
}

void PostEffectsBase::CheckResources() {
    if (!CheckSupport()) NotSupported();
}

bool PostEffectsBase::CheckSupport() const {
    if (GetNode().Get<Graphic>()) return true;
    LogWarning("This platform does not support image effects or render textures.");
    return false;
}

std::optional<Material> PostEffectsBase::CheckShaderAndCreateMaterial(const std::string& shader,
                                                                      const std::optional<Material>& material) const {
    if (shader.empty() || !Draws(shader)) return std::nullopt;
    if (material && material->shader == shader) return material;
    return Material{shader};
}

void SetImageAlpha::Load(const Fields& fields) {
    fields.Read("leftX", leftX_);
    fields.Read("rightX", rightX_);
    fields.Read("topY", topY_);
    fields.Read("bottomY", bottomY_);
    fields.Read("alphaSmooth", alphaSmooth_);
    alphaShader_ = kAlphaShader;
    // The values are those of a square from -1 to 1; the drawing order needs no queue, being that of the nodes.
    if (auto& material = GetMaterial()) {
        material->SetFloat("_AlphaLX", leftX_ * 2);
        material->SetFloat("_AlphaRX", (1 - rightX_ - 0.5f) * 2);
        material->SetFloat("_AlphaTY", (1 - topY_ - 0.5f) * 2);
        material->SetFloat("_AlphaBY", bottomY_ * 2);
        material->SetFloat("_AlphaPower", alphaSmooth_);
    }
}

std::optional<Material>& SetImageAlpha::GetMaterial() {
    materal_ = CheckShaderAndCreateMaterial(alphaShader_, materal_);
    return materal_;
}

// An image is made of upright quads. Each is cut into a grid that is fine where the alpha changes.
void SetImageAlpha::ModifyMesh(Mesh& mesh) {
    if (!materal_) return;
    const Fade fade = Fade::Of(*materal_);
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
                          low.color * Color32::From(kWhite.WithAlpha(fade.AlphaAt(share))),
                          glm::mix(low.uv, high.uv, (share - from) / (to - from))};
        };
        const std::vector<float> xs = Cuts(from.x, to.x, fade.in.x, fade.out.x);
        const std::vector<float> ys = Cuts(from.y, to.y, fade.in.y, fade.out.y);
        for (std::size_t x = 1; x < xs.size(); ++x) {
            for (std::size_t y = 1; y < ys.size(); ++y) {
                grid.AddQuad({at(xs[x - 1], ys[y - 1]), at(xs[x - 1], ys[y]), at(xs[x], ys[y]), at(xs[x], ys[y - 1])});
            }
        }
    }
    mesh = std::move(grid);
}

}  // namespace spades
