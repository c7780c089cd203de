#pragma once

#include "engine/ui/Graphic.h"

namespace spades {

// An effect on an image, which switches itself off before its first frame where it cannot work.
class PostEffectsBase : public engine::MeshEffect {
public:
    void CheckResources();
    // The effects are made of vertex colours, so all they need is a graphic on their node.
    bool CheckSupport() const;
    void NotSupported() { SetEnabled(false); }

protected:
    void OnStart() override { CheckResources(); }
};

// Fades the image on the same node out towards its edges.
// Fields: leftX, rightX, topY, bottomY (the share of the width or height that fades at that edge); alphaSmooth (the
// power of the fade, 1 unless set).
class SetImageAlpha : public PostEffectsBase {
public:
    void ModifyMesh(engine::Mesh& mesh) override;

protected:
    void Load(const engine::Fields& fields) override;

private:
    float AlphaAt(engine::Vec2 share) const;

    // Left and bottom; right and top.
    engine::Vec2 fadeIn_{0};
    engine::Vec2 fadeOut_{0};
    float alphaSmooth_ = 1;
};

}  // namespace spades
