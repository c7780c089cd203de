/*
 * Paints a mesh supplied by other code. The setters store the shape or sprite and mark the mesh
 * dirty; BuildMesh derives the tinted mesh from the stored shape, and Paint submits it.
 */
#include "engine/ui/MeshGraphic.h"

#include <stdexcept>

#include "engine/render/Painting.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(MeshGraphic);

void MeshGraphic::Load(const Fields& fields) {
    Graphic::Load(fields);
    fields.Read("sprite", sprite_);
}

void MeshGraphic::SetShape(Mesh shape) {
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(shape.vertices); };
    if (shape.indices.size() % 3 != 0 || !std::ranges::all_of(shape.indices, isVertex)) {
        throw std::invalid_argument("the indices do not make triangles of the mesh's vertices");
    }
    shape_ = std::move(shape);
    SetMeshDirty();
}

void MeshGraphic::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    SetMeshDirty();
}

void MeshGraphic::BuildMesh(Mesh& mesh) {
    // Tinting a fresh copy keeps colours from being multiplied again at each rebuild.
    mesh = shape_;
    const Color32 tint = Color32::From(GetColor());
    for (Vertex& vertex : mesh.vertices) vertex.color = vertex.color * tint;
}

void MeshGraphic::Paint(Painting& painting) {
    constexpr float kLeastUvSpan = 0.01f;
    Vec2 uvMin(1);
    Vec2 uvMax(0);
    for (const Vertex& vertex : shape_.vertices) {
        uvMin = glm::min(uvMin, vertex.uv);
        uvMax = glm::max(uvMax, vertex.uv);
    }
    // Gives the size a whole sprite would have: 50 units across a uv span of 0.5 make 100. The
    // floor avoids division by zero.
    painting.AddMesh(GetMesh(), &sprite_, shape_.Bounds().Size() / glm::max(uvMax - uvMin, kLeastUvSpan), false);
}

}  // namespace engine
