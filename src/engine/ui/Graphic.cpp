/*
 * Keeps a graphic's mesh until something calls SetMeshDirty or the node's rectangle changes, and
 * rebuilds it in the next GetMesh. A rebuild runs the subclass's BuildMesh, then the live mesh
 * effects on the node. The tint stays out of the mesh, so a new one only marks the scene as
 * changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Painting.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace engine {

Graphic::Graphic() : Component(Role::Graphic), painting_(std::make_unique<Painting>()) {}

// Defined here because the header only declares Painting, and unique_ptr needs the full type to
// delete it.
Graphic::~Graphic() = default;

void Graphic::Load(const Fields& fields) {
    fields.Read("color", color_);
    fields.Read("raycast", raycastTarget_);
    fields.ReadEnum("blend", blend_, {"normal", "add"});
}

void Graphic::SetTint(const Color& tint) {
    if (std::exchange(tint_, tint) != tint && IsLive()) scene::MarkChanged();
}

void Graphic::SetColor(const Color& color) {
    if (color == color_) return;
    color_ = color;
    SetMeshDirty();
}

const Mesh& Graphic::GetMesh() {
    const Rect rect = GetNode().LocalRect();
    // Comparing the rectangle catches a resized node without anyone having to call SetMeshDirty.
    if (!meshDirty_ && rect == meshRect_) return mesh_;
    meshDirty_ = false;
    meshRect_ = rect;
    mesh_.Clear();
    BuildMesh(mesh_);
    for (const auto& component : GetNode().ComponentView()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        // Effects run in component order, each on the result of the one before, and are skipped
        // once the mesh has no vertices.
        if (effect && effect->IsLive() && !mesh_.vertices.empty()) effect->ModifyMesh(mesh_);
    }
    return mesh_;
}

void Graphic::SetMeshDirty() {
    meshDirty_ = true;
    painting_->Invalidate();
    if (IsLive()) scene::MarkChanged();
}

void Graphic::Paint(Painting& painting) {
    painting.AddMesh(GetMesh(), nullptr, Vec2(0), false);
}

Mat4 Graphic::MeshToWorld() const {
    return GetNode().WorldMatrix();
}

void MeshEffect::SetDirty() {
    if (const Handle<Graphic> graphic = GetNode().Get<Graphic>()) graphic->SetMeshDirty();
}

}  // namespace engine
