#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class Sprite;

// Something drawn in its node's rectangle.
// Fields: color, raycast (whether it catches the pointer; false unless set), blend ("normal" or "add").
class Graphic : public Component {
public:
    Graphic() : Component(Role::Graphic) {}

    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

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
    // What the mesh is painted with; null or empty for plain colour.
    virtual const Sprite* Texture() const { return nullptr; }

private:
    Color color_;
    bool raycastTarget_ = false;
};

// Changes the mesh of the graphic on the same node each time it is rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;
    void SetDirty();
};

}  // namespace engine
