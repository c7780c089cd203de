#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Painting;
class Sprite;

// Something drawn in its node's rectangle.
// Fields: color, raycast (whether it catches the pointer; false unless set), blend ("normal" or "add").
class Graphic : public Component {
public:
    enum class Blend { Normal, Add };

    Graphic();
    ~Graphic() override;

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    // An opaque factor on top of the colour, for the look of the control that the graphic belongs to.
    void SetTint(const Color& tint);

    // Even a fully transparent graphic then stops the pointer from reaching what lies beneath.
    bool IsRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // The size its content asks of a layout.
    virtual Vec2 PreferredSize() { return Vec2(0); }

    // With the node's mesh effects applied.
    const Mesh& GetMesh();
    void SetMeshDirty();

protected:
    void Load(const Fields& fields) override;
    virtual void BuildMesh(Mesh& mesh) = 0;
    // Draws the mesh: in plain colour, unless overridden.
    virtual void Paint(Painting& painting);
    // What Paint covers, in the mesh's space.
    virtual Rect PaintedBounds() { return GetMesh().Bounds(); }
    virtual Mat4 MeshToWorld() const;

private:
    friend class DrawList;

    Color color_;
    Color tint_;
    Blend blend_ = Blend::Normal;
    bool raycastTarget_ = false;
    bool meshDirty_ = true;
    Rect meshRect_;
    Mesh mesh_;
    std::unique_ptr<Painting> painting_;
};

// Changes the mesh of the graphic on the same node each time it is rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

}  // namespace engine
