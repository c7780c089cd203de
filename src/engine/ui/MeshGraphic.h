#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A mesh made at run time, painted with a sprite (or plain without one) and tinted with the graphic's colour.
// Fields: those of Graphic; sprite.
class MeshGraphic : public Graphic {
public:
    const Mesh& Shape() const { return shape_; }
    void SetShape(Mesh shape);
    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

protected:
    void Load(const Fields& fields) override;
    void BuildMesh(Mesh& mesh) override;
    void Paint(Painting& painting) override;

private:
    Mesh shape_;
    Sprite sprite_;
};

}  // namespace engine
