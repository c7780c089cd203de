#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace spades {

// The effects draw with vertex colours. A shader names such a way of drawing, which an effect that knows it carries
// out; a material is a shader with the values it is drawn with.
struct Material {
    std::string shader;
    std::map<std::string, float, std::less<>> floats;

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    // 0 unless set.
    float GetFloat(std::string_view name) const;
};

// An effect on an image, which switches itself off before its first frame where it cannot work.
class PostEffectsBase : public engine::MeshEffect {
public:
    void CheckResources();
    // All an effect needs is a graphic on its node.
    bool CheckSupport() const;
    void NotSupported() { SetEnabled(false); }
    // Nothing without a shader or for one that this effect cannot draw; `material` itself when it has the shader.
    std::optional<Material> CheckShaderAndCreateMaterial(const std::string& shader,
                                                         const std::optional<Material>& material) const;

protected:
    void OnStart() override { CheckResources(); }
    virtual bool Draws(std::string_view /*shader*/) const { return false; }
};

// Fades the image on the same node out towards its edges.
// Fields: leftX, rightX, topY, bottomY (the share of the width or height that fades at that edge); alphaSmooth (the
// power of the fade, 1 unless set).
class SetImageAlpha : public PostEffectsBase {
public:
    static constexpr const char* kAlphaShader = "Unlit/ImageAlpha";

    void ModifyMesh(engine::Mesh& mesh) override;
    // Made on first use.
    std::optional<Material>& GetMaterial();

protected:
    void Load(const engine::Fields& fields) override;
    bool Draws(std::string_view shader) const override { return shader == kAlphaShader; }

private:
    float leftX_ = 0;
    float rightX_ = 0;
    float topY_ = 0;
    float bottomY_ = 0;
    float alphaSmooth_ = 1;
    std::string alphaShader_;
    std::optional<Material> materal_;
};

}  // namespace spades
